#include "numeric/extended_parts.h"
#include "numeric/rounding.h"

namespace cobweb {
namespace {

using Kind = ExtendedParts::Kind;

bool is(const Extended& value, Kind kind) {
    return ExtendedParts::kind(value) == kind;
}

// Both finite and non-zero: the 128-bit product is exact, so one rounding follows.
Extended multiply_finite(const Extended& a, const Extended& b, bool negative) {
    const wide::Uint128 product =
        wide::multiply(ExtendedParts::mantissa(a), ExtendedParts::mantissa(b));
    const int exponent = ExtendedParts::exponent(a) + ExtendedParts::exponent(b);
    // Two mantissas in [2^63, 2^64) multiply to [2^126, 2^128).
    if (product.high >> 63 == 0) {
        return round_to_format({negative, exponent, wide::shift_left(product, 1), false},
                               extended_format);
    }
    return round_to_format({negative, exponent + 1, product, false}, extended_format);
}

// Where the exact quotient's bits after the 64 of `quotient` lie, as far as any rounding can
// tell: nothing, less than half, exactly half or more than half of the quotient's last unit.
std::uint64_t bits_from_remainder(std::uint64_t remainder, std::uint64_t divisor) {
    if (remainder == 0) {
        return 0;
    }
    const std::uint64_t rest = divisor - remainder;
    if (remainder < rest) {
        return 0x4000'0000'0000'0000U;
    }
    return remainder == rest ? 0x8000'0000'0000'0000U : 0xC000'0000'0000'0000U;
}

// Both finite and non-zero. The numerator is placed so that the quotient has exactly 64 bits;
// the remainder then decides the rounding.
Extended divide_finite(const Extended& a, const Extended& b, bool negative) {
    const std::uint64_t dividend = ExtendedParts::mantissa(a);
    const std::uint64_t divisor = ExtendedParts::mantissa(b);
    int exponent = ExtendedParts::exponent(a) - ExtendedParts::exponent(b);
    wide::Uint128 numerator{dividend, 0};
    if (dividend >= divisor) {
        numerator = wide::shift_right(numerator, 1);
    } else {
        --exponent;
    }
    const wide::Quotient division = wide::divide(numerator, divisor);
    const wide::Uint128 quotient{division.quotient,
                                 bits_from_remainder(division.remainder, divisor)};
    return round_to_format({negative, exponent, quotient, false}, extended_format);
}

}  // namespace

Extended extended_general::product(Extended a, Extended b) {
    if (is(a, Kind::nan)) {
        return a;
    }
    if (is(b, Kind::nan)) {
        return b;
    }
    const bool negative = ExtendedParts::negative(a) != ExtendedParts::negative(b);
    const bool any_infinite = is(a, Kind::infinity) || is(b, Kind::infinity);
    const bool any_zero = is(a, Kind::zero) || is(b, Kind::zero);
    if (any_infinite) {
        return any_zero ? ExtendedParts::default_nan() : ExtendedParts::infinity(negative);
    }
    if (any_zero) {
        return ExtendedParts::zero(negative);
    }
    return multiply_finite(a, b, negative);
}

Extended operator/(const Extended& a, const Extended& b) {
    if (is(a, Kind::nan)) {
        return a;
    }
    if (is(b, Kind::nan)) {
        return b;
    }
    const bool negative = ExtendedParts::negative(a) != ExtendedParts::negative(b);
    if (ExtendedParts::kind(a) == ExtendedParts::kind(b) &&
        (is(a, Kind::infinity) || is(a, Kind::zero))) {
        return ExtendedParts::default_nan();
    }
    if (is(a, Kind::infinity) || is(b, Kind::zero)) {
        // A finite value divided by zero is an infinity: the error is masked, never trapped.
        return ExtendedParts::infinity(negative);
    }
    if (is(a, Kind::zero) || is(b, Kind::infinity)) {
        return ExtendedParts::zero(negative);
    }
    return divide_finite(a, b, negative);
}

}  // namespace cobweb
