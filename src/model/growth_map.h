#pragma once
// The growth map at one fixed rate, for iterating it: the rate's extended value and 1 + w are
// computed once, and each step is inline, so an orbit costs a few nanoseconds a step.

#include "numeric/extended.h"

namespace cobweb {

class GrowthMap {
public:
    explicit GrowthMap(double w) : w_(w), one_plus_w_(Extended(1) + w_) {}

    // x * ((1 + w) - x * w) with extended intermediates, rounded once to double: the same
    // operations in the same order as growth(w, x), so the same bits for every w and x.
    // Example: GrowthMap(3.0)(2.0) is -4.
    double operator()(double x) const {
        const Extended ex(x);
        return ((one_plus_w_ - ex * w_) * ex).to_double();
    }

private:
    Extended w_;
    Extended one_plus_w_;
};

}  // namespace cobweb
