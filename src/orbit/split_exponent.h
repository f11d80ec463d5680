#pragma once
// A long product of doubles kept from under- and overflowing: a significand and a separate
// binary exponent, with exact steps only, so its bits are the same on every CPU.

#include <bit>
#include <cmath>
#include <cstdint>

#include "numeric/bit_cast.h"

namespace cobweb {

// value = significand * 2^e with the significand in [0.5, 1), as frexp gives it: the
// significand is returned and e added to `exponent`. Done on the bits for a normal value,
// which the product of factors nearly always is.
// Example: split_exponent(6.0, e) returns 0.75 and adds 3 to e.
inline double split_exponent(double value, std::int64_t& exponent) {
    const auto bits = cobweb::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FFU);
    if (biased == 0 || biased == 0x7FF) {
        int scale = 0;
        const double significand = std::frexp(value, &scale);
        exponent += scale;
        return significand;
    }
    exponent += biased - 1022;
    constexpr std::uint64_t exponent_field = std::uint64_t{0x7FF} << 52;
    return cobweb::bit_cast<double>((bits & ~exponent_field) | (std::uint64_t{1022} << 52));
}

}  // namespace cobweb
