#include "numeric/range_point.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "numeric/big_integer.h"

namespace cobweb {
namespace {

// value / 2^-1074 for a finite value >= 0: exact, since every finite double is such a multiple.
BigInteger unit_count(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased_exponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    int shift = 0;
    if (biased_exponent != 0) {
        significand |= std::uint64_t{1} << 52;
        shift = biased_exponent - 1;
    }
    BigInteger count(significand);
    count.shift_left(shift);
    return count;
}

// Whether the exact value quotient + remainder / divisor, cut to a multiple of 2^shift,
// must go one unit up to be rounded as asked.
bool rounds_up(const BigInteger& quotient, int shift, std::uint64_t kept, std::uint32_t remainder,
               std::uint32_t divisor, RangeRounding rounding) {
    const bool inexact = remainder != 0 || quotient.any_bit_below(shift);
    if (rounding == RangeRounding::up) {
        return inexact;
    }
    if (shift == 0) {
        // The fraction is remainder / divisor alone.
        const std::uint64_t twice = std::uint64_t{remainder} * 2;
        return twice > divisor || (twice == divisor && (kept & 1U) != 0);
    }
    if (!quotient.bit(shift - 1)) {
        return false;  // below half a unit
    }
    const bool above_half = remainder != 0 || quotient.any_bit_below(shift - 1);
    return above_half || (kept & 1U) != 0;
}

}  // namespace

double range_point(double low, double high, std::uint32_t numerator, std::uint32_t denominator,
                   RangeRounding rounding) {
    if (!(std::isfinite(low) && std::isfinite(high) && 0 <= low && low <= high)) {
        throw std::invalid_argument("the range must be finite with 0 <= low <= high");
    }
    if (denominator == 0 || numerator > denominator) {
        throw std::invalid_argument("the fraction of the range must lie in 0 .. 1");
    }
    // low * (d - n) + high * n, all over d: no subtraction, so no sign to carry.
    BigInteger total = unit_count(low);
    total.multiply(denominator - numerator);
    BigInteger upper = unit_count(high);
    upper.multiply(numerator);
    total.add(upper);
    const std::uint32_t remainder = total.divide(denominator);

    // Keep 53 significant bits, or all bits down to 2^-1074 where the value is subnormal.
    const int shift = std::max(0, total.bit_length() - 53);
    std::uint64_t kept = total.bits_from(shift, 53);
    if (rounds_up(total, shift, kept, remainder, denominator, rounding)) {
        ++kept;  // 2^53 at most, still exact as a double
    }
    return std::ldexp(static_cast<double>(kept), shift - 1074);
}

}  // namespace cobweb
