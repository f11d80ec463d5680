#pragma once
// The common case of the hot operations, inline: the conversion from a normal double, the
// sum, the difference and the product of two finite non-zero values whose result is a normal
// extended value, and the rounding of a value within double's normal range to double. An orbit
// diagram runs these millions of times, and nearly every call is this case.
//
// Each fast path either gives exactly the bits the general code gives, or declines, and the
// general code (addition.cpp, multiplication.cpp, conversions.cpp) then handles the operands
// afresh: zeros, subnormals, infinities, NaN, results in the top binade or beyond, and operands
// too far apart to share a 128-bit window. The operators below take that way out after each
// operation. (The growth map's step, which runs three operations in a row, has one straight
// integer path of its own with a single way out: product_of_difference.h.)
//
// Reached through extended.h; not to be included on its own.

#include <bit>
#include <cstdint>

#include "numeric/bit_cast.h"
#include "numeric/extended.h"
#include "numeric/extended_parts.h"
#include "numeric/wide_integer.h"

// Left to itself the compiler keeps the sum out of line, and the call with its result in
// memory costs as much as the arithmetic.
#if defined(__GNUC__)
#define COBWEB_ALWAYS_INLINE [[gnu::always_inline]] inline
#else
#define COBWEB_ALWAYS_INLINE inline
#endif

namespace cobweb {

// The general operations, for every operand. By value, which for this small type means in
// registers: the fast paths' operands then need no copy in memory in case they decline.
namespace extended_general {
Extended sum(Extended a, Extended b);
Extended difference(Extended a, Extended b);
Extended product(Extended a, Extended b);
Extended from_double(double value);
double to_double(Extended value);
}  // namespace extended_general

namespace extended_fast {

using Kind = ExtendedParts::Kind;

inline constexpr std::uint64_t top_bit = 0x8000'0000'0000'0000U;

inline bool both_finite(const Extended& a, const Extended& b) {
    return ExtendedParts::kind(a) == Kind::finite && ExtendedParts::kind(b) == Kind::finite;
}

// An exact value (-1)^negative * significand * 2^(exponent - 127), the significand's top bit
// set, rounded to 64 bits with ties to even into `result`; false, leaving `result` alone, when
// the value lies outside the normal range, where the precision shrinks, or in its top binade,
// where rounding up could overflow. Whether a chaotic orbit's value rounds up is a coin toss,
// so the rounding is written without branches: a mispredicted branch would cost more than all
// of it.
COBWEB_ALWAYS_INLINE bool round_normal(bool negative, int exponent, wide::Uint128 significand,
                                       Extended& result) {
    constexpr int lowest = ExtendedParts::min_normal_exponent;
    constexpr int highest = ExtendedParts::max_exponent - 1;
    if (static_cast<unsigned>(exponent - lowest) > static_cast<unsigned>(highest - lowest)) {
        return false;
    }
    const std::uint64_t round_bit = significand.low >> 63;
    const std::uint64_t below_round_bit = (significand.low << 1) != 0 ? 1U : 0U;
    const std::uint64_t kept =
        significand.high + (round_bit & (below_round_bit | (significand.high & 1U)));
    // All 64 bits were ones and rounded up: the result is 2^64, one binade up.
    const bool carried = kept == 0;
    result = ExtendedParts::make(Kind::finite, negative, exponent + (carried ? 1 : 0),
                                 carried ? top_bit : kept);
    return true;
}

COBWEB_ALWAYS_INLINE bool product(const Extended& a, const Extended& b, Extended& result) {
    if (!both_finite(a, b)) {
        return false;
    }
    const wide::Uint128 exact =
        wide::multiply(ExtendedParts::mantissa(a), ExtendedParts::mantissa(b));
    // Two mantissas in [2^63, 2^64) multiply to [2^126, 2^128): shift by one where the top
    // bit is clear.
    const int shift = static_cast<int>(1U - (exact.high >> 63));
    const wide::Uint128 normalized{(exact.high << shift) | ((exact.low >> 63) & shift),
                                   exact.low << shift};
    const int exponent = ExtendedParts::exponent(a) + ExtendedParts::exponent(b) + 1 - shift;
    return round_normal(ExtendedParts::negative(a) != ExtendedParts::negative(b), exponent,
                        normalized, result);
}

// a + b, or a - b with `negate_b`. With the exponents at most 63 apart, the smaller operand
// fits the 128-bit window below the larger one's top bit without losing a bit, so the sum
// there is exact and one rounding follows.
COBWEB_ALWAYS_INLINE bool sum(const Extended& a, const Extended& b, bool negate_b,
                              Extended& result) {
    if (!both_finite(a, b)) {
        return false;
    }
    const int exponent_a = ExtendedParts::exponent(a);
    const int exponent_b = ExtendedParts::exponent(b);
    const std::uint64_t mantissa_a = ExtendedParts::mantissa(a);
    const std::uint64_t mantissa_b = ExtendedParts::mantissa(b);
    const bool negative_a = ExtendedParts::negative(a);
    const bool negative_b = ExtendedParts::negative(b) != negate_b;
    // On equal magnitudes `a` counts as the larger, as in the general code.
    const bool a_larger =
        exponent_a > exponent_b || (exponent_a == exponent_b && mantissa_a >= mantissa_b);
    const int larger_exponent = a_larger ? exponent_a : exponent_b;
    const std::uint64_t larger = a_larger ? mantissa_a : mantissa_b;
    const std::uint64_t smaller = a_larger ? mantissa_b : mantissa_a;
    const int distance = a_larger ? exponent_a - exponent_b : exponent_b - exponent_a;
    if (distance > 63) {
        return false;
    }
    // Both at bits 126..63 of the window, the smaller one `distance` bits further down: one bit
    // of headroom for the carry.
    const wide::Uint128 big{larger >> 1, larger << 63};
    const wide::Uint128 small{(smaller >> 1) >> distance, smaller << (63 - distance)};
    const wide::Uint128 exact =
        negative_a == negative_b ? wide::add(big, small) : wide::subtract(big, small);
    if (exact.high == 0) {
        // Zero, or a cancellation of more than 64 bits: rare, left to the general code.
        return false;
    }
    // How far the difference cancelled varies from step to step, so the normalizing shift
    // (0 to 63 here) is written without a branch on it.
    const int leading_zeros = std::countl_zero(exact.high);
    const wide::Uint128 normalized{
        (exact.high << leading_zeros) | ((exact.low >> 1) >> (63 - leading_zeros)),
        exact.low << leading_zeros};
    return round_normal(a_larger ? negative_a : negative_b, larger_exponent + 1 - leading_zeros,
                        normalized, result);
}

// The nearest double, ties to even, for a value whose exponent lies in double's normal range.
COBWEB_ALWAYS_INLINE bool to_double(const Extended& value, double& result) {
    // Below double's top binade, so that rounding up cannot overflow.
    const int exponent = ExtendedParts::exponent(value);
    if (ExtendedParts::kind(value) != Kind::finite ||
        static_cast<unsigned>(exponent + 1022) > 2044U) {
        return false;
    }
    const std::uint64_t mantissa = ExtendedParts::mantissa(value);
    const std::uint64_t kept = mantissa >> 11;
    const std::uint64_t round_bit = (mantissa >> 10) & 1U;
    const std::uint64_t below_round_bit = (mantissa & 0x3FFU) != 0 ? 1U : 0U;
    // Branch-free, like the extended rounding: 2^53 after rounding up is 2^52 one binade up.
    const std::uint64_t rounded = kept + (round_bit & (below_round_bit | (kept & 1U)));
    const int carried = static_cast<int>(rounded >> 53);
    const int biased = exponent + 1023 + carried;
    const std::uint64_t sign = ExtendedParts::negative(value) ? top_bit : 0;
    // Shifting 2^53 down would give 2^52, whose bits below the implicit one are zero anyway.
    const std::uint64_t fraction = rounded & ((std::uint64_t{1} << 52) - 1);
    result = cobweb::bit_cast<double>(sign | (static_cast<std::uint64_t>(biased) << 52) | fraction);
    return true;
}

}  // namespace extended_fast

COBWEB_ALWAYS_INLINE Extended::Extended(double value) {
    const std::uint64_t bits = cobweb::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FFU);
    if (biased == 0 || biased == 0x7FF) {
        *this = extended_general::from_double(value);
        return;
    }
    kind_ = Kind::finite;
    negative_ = (bits >> 63) != 0;
    exponent_ = biased - 1023;
    mantissa_ = (bits << 11) | extended_fast::top_bit;
}

COBWEB_ALWAYS_INLINE double Extended::to_double() const {
    double result = 0.0;
    return extended_fast::to_double(*this, result) ? result : extended_general::to_double(*this);
}

COBWEB_ALWAYS_INLINE Extended operator+(const Extended& a, const Extended& b) {
    Extended result;
    return extended_fast::sum(a, b, false, result) ? result : extended_general::sum(a, b);
}

COBWEB_ALWAYS_INLINE Extended operator-(const Extended& a, const Extended& b) {
    Extended result;
    return extended_fast::sum(a, b, true, result) ? result : extended_general::difference(a, b);
}

COBWEB_ALWAYS_INLINE Extended operator*(const Extended& a, const Extended& b) {
    Extended result;
    return extended_fast::product(a, b, result) ? result : extended_general::product(a, b);
}

}  // namespace cobweb
