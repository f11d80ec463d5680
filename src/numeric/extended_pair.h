#pragma once
// A number held as the unevaluated sum of two extended values, about 128 bits, for the few
// computations whose rounding errors grow past what one 64-bit mantissa can resolve: the
// period-doubling cascade's rates lie 10^-8 apart at depth 12, while an orbit of 4096 steps
// magnifies a rounding in its first steps some 60,000-fold.
//
// Every operation is a fixed sequence of Extended operations, so it gives the same bits on
// every CPU. The exact transformations below hold for finite values away from overflow and
// underflow (where a product's error would fall below the smallest subnormal), which the
// cascade, with values near 1, never comes near.

#include "numeric/extended.h"

namespace cobweb {

struct ExtendedPair {
    Extended high;
    Extended low;  // at most half a unit in the last place of `high`, after any operation

    ExtendedPair() = default;
    explicit ExtendedPair(const Extended& value) : high(value) {}
    ExtendedPair(const Extended& high_part, const Extended& low_part)
        : high(high_part), low(low_part) {}
};

// high = a + b rounded, low = the rounding's error, exactly: a + b == high + low.
// Example: two_sum(1, 2^-64) is {1, 2^-64}.
ExtendedPair two_sum(const Extended& a, const Extended& b);

// high = a * b rounded, low = the rounding's error, exactly: a * b == high + low. Each factor
// is split into two halves of at most 32 bits, whose products the 64-bit mantissa holds
// exactly. Example: two_product(1 + 2^-63, 1 + 2^-63) is {1 + 2^-62, 2^-126}.
ExtendedPair two_product(const Extended& a, const Extended& b);

// Sums, differences and products with a relative error of a few units of 2^-127 (the sum's
// even where its operands cancel); the quotient by an extended value likewise.
ExtendedPair operator+(const ExtendedPair& a, const ExtendedPair& b);
ExtendedPair operator-(const ExtendedPair& a, const ExtendedPair& b);
ExtendedPair operator-(const ExtendedPair& a);
ExtendedPair operator*(const ExtendedPair& a, const ExtendedPair& b);
ExtendedPair operator*(const ExtendedPair& a, const Extended& b);
ExtendedPair operator/(const ExtendedPair& a, const Extended& b);

// high + low rounded once to extended.
inline Extended rounded(const ExtendedPair& value) {
    return value.high + value.low;
}

}  // namespace cobweb
