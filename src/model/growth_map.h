#pragma once
// The growth map at one fixed rate, for iterating it: the rate's extended value and 1 + w are
// computed once, and each step is inline, so an orbit costs a few nanoseconds a step.

#include "numeric/extended.h"
#include "numeric/product_of_difference.h"

namespace cobweb {

class GrowthMap {
public:
    explicit GrowthMap(double w) : step_(Extended(1) + Extended(w), Extended(w)) {}

    // x * ((1 + w) - x * w) with extended intermediates, rounded once to double: the same
    // operations in the same order as growth(w, x), so the same bits for every w and x.
    // Example: GrowthMap(3.0)(2.0) is -4.
    COBWEB_ALWAYS_INLINE double operator()(double x) const { return step_(x); }

private:
    ProductOfDifference step_;
};

}  // namespace cobweb
