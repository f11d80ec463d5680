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
        // The chain of fast paths, with one way out to the general operators when any of them
        // declines: with no call on the way the step keeps every value in registers.
        const Extended ex(x);
        Extended b;
        Extended c;
        Extended r;
        double y = 0.0;
        if (extended_fast::product(ex, w_, b) && extended_fast::sum(one_plus_w_, b, true, c) &&
            extended_fast::product(c, ex, r) && extended_fast::to_double(r, y)) {
            return y;
        }
        return general_step(x);
    }

private:
    // The same step through the operators, which handle every operand.
    double general_step(double x) const;

    Extended w_;
    Extended one_plus_w_;
};

}  // namespace cobweb
