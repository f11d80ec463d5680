#pragma once
// x * (a - x * w) for a double x and two fixed extended values a and w: the product, the
// difference and the second product each rounded to 64 bits, ties to even, and the result once
// to double, exactly as the operators compute ((a - x * w) * x).to_double(). It is the growth
// map's step (a = 1 + w), run millions of times for an orbit diagram, so the common case is
// written as one straight piece of integer code:
//
// - No branch depends on the values. In a chaotic orbit whether a sum needs a shift, which
//   operand is larger or whether a rounding carries is a coin toss, and a mispredicted branch
//   costs more than the arithmetic it chooses. Each choice is made with arithmetic instead, and
//   one test at the end, true for every orbit value of the diagram, decides whether the result
//   stands or the general operators compute it afresh.
// - x * w is rounded where its bits lie instead of being normalized first: its place relative
//   to a then follows from the operands' exponents alone, known before the product is.
// - The second product starts from the difference's truncated word and adds x where the
//   difference rounds up, so it need not wait for that rounding; the two roundings after it
//   are one sum.
//
// The common case is a positive normal x, a and w positive, x * w between a / 2^62 and a, and a
// result in double's normal range; everything else (zeros, negative values, a difference that
// cancels or turns negative, far-apart magnitudes) takes the general operators.

#include <bit>
#include <cstdint>

#include "numeric/bit_cast.h"
#include "numeric/extended.h"
#include "numeric/wide_integer.h"

namespace cobweb {

class ProductOfDifference {
public:
    // Example: ProductOfDifference(Extended(4.0), Extended(3.0))(2.0) is -4 (through the
    // general operators, since the difference is negative); (0.5) is 1.25.
    ProductOfDifference(const Extended& a, const Extended& w);

    COBWEB_ALWAYS_INLINE double operator()(double x) const {
        double result = 0.0;
        return common_case(x, result) ? result : general(x);
    }

private:
    // The result for the common case into `result`; false, with `result` meaningless, outside it.
    COBWEB_ALWAYS_INLINE bool common_case(double x, double& result) const;
    double general(double x) const;

    Extended a_;
    Extended w_;
    struct BiasedExponentRange {
        int first = 0;
        unsigned count = 0;
    };
    // The biased exponents of the positive normal x for which x * w shares a's window and
    // every intermediate and the result lie in the normal ranges; empty unless a and w are
    // positive, finite and normal.
    BiasedExponentRange common_x_biased_;
    // a's mantissa at bits 125..62 of a 128-bit window: two bits of headroom, so that a
    // negative difference shows in the top bit.
    wide::Uint128 a_window_;
    std::uint64_t w_mantissa_ = 0;
    // The shift of x * w into a's window, plus x's biased exponent.
    int shift_for_x_biased_zero_ = 0;
    // The result's biased exponent before the terms that depend on x.
    int result_biased_base_ = 0;
};

namespace product_of_difference_detail {

// 1 where the high word of a 128-bit value whose top bit is set rounds up to nearest with ties
// to even by the low word, else 0: adding just under half, plus the high word's lowest bit, to
// the low word carries exactly then.
COBWEB_ALWAYS_INLINE std::uint64_t round_up_carry(std::uint64_t high, std::uint64_t low) {
    return wide::add_words(low, 0x7FFF'FFFF'FFFF'FFFFU + (high & 1U)).carry;
}

}  // namespace product_of_difference_detail

COBWEB_ALWAYS_INLINE bool ProductOfDifference::common_case(double x, double& result) const {
    using product_of_difference_detail::round_up_carry;
    constexpr std::uint64_t top_bit = 0x8000'0000'0000'0000U;
    const std::uint64_t x_bits = cobweb::bit_cast<std::uint64_t>(x);
    // With the sign bit set, the biased exponent reads 2048 or more and lies outside the range.
    const int x_biased = static_cast<int>(x_bits >> 52);
    // The tests combine with & rather than &&, which would branch on each.
    bool common = static_cast<unsigned>(x_biased - common_x_biased_.first) < common_x_biased_.count;
    const std::uint64_t x_mantissa = (x_bits << 11) | top_bit;

    // x * w exactly: mantissas in [2^63, 2^64) give [2^126, 2^128). Its 64 kept bits are
    // 127..64 when the top bit is set, else 126..63; rounding adds just under half the kept
    // unit, plus the kept unit's own bit for ties to even, and clears what lies below.
    const wide::Uint128 product = wide::multiply(x_mantissa, w_mantissa_);
    const std::uint64_t product_top = product.high >> 63;
    const std::uint64_t below_top = product_top ^ 1U;
    const std::uint64_t kept_unit_bit =
        (product.high & product_top) | ((product.low >> 63) & below_top);
    // Just under half the kept unit: 2^63 - 1 or 2^62 - 1.
    const std::uint64_t bias = (~top_bit >> 1) + (product_top << 62) + kept_unit_bit;
    const wide::WordSum biased_low = wide::add_words(product.low, bias);
    const wide::Uint128 rounded_product{product.high + biased_low.carry,
                                        biased_low.sum & (below_top << 63)};

    // a - x * w, exact in a's window. The product's unit 2^(x's exponent + w's exponent - 126)
    // lies `shift` bits below the window's, 1 to 63 for an x in the common range, and its
    // lowest 63 bits are zero after rounding, so the shift loses nothing. Both shift counts
    // come straight from x's exponent, ready before the product is.
    const int shift = (shift_for_x_biased_zero_ - x_biased) & 63;
    const int crossing_shift = (x_biased + 63 - shift_for_x_biased_zero_) & 63;
    const wide::Uint128 shifted_product{
        rounded_product.high >> shift,
        (rounded_product.low >> shift) | ((rounded_product.high << 1) << crossing_shift)};
    const wide::Uint128 difference = wide::subtract(a_window_, shifted_product);
    // Positive (top bit clear) and not cancelled below the high word.
    common &= difference.high - 1 < ~top_bit;

    // The difference normalized to bit 127 (its top bit lies at 125 or below; the 1 only keeps
    // a cancelled difference, which is not used, from having no top bit), then rounded to its
    // high word d + c, c the carry of rounding. (d + c) * x is d * x + c * x: the product need
    // not wait for the rounding, and where d is all ones and rounds up to 2^64 the sum is
    // simply 2^64 * x.
    const int top_index = std::bit_width(difference.high | 1U) - 1;
    const int leading_zeros = 63 - top_index;
    const std::uint64_t normalized_high =
        (difference.high << leading_zeros) | ((difference.low >> 1) >> top_index);
    const std::uint64_t difference_round_up =
        round_up_carry(normalized_high, difference.low << leading_zeros);

    // (a - x * w) * x, normalized to bit 127, then rounded twice: to 64 bits by the low word
    // and from there to double's 53. The second rounding sees the first only through the 11
    // bits below double's last place, and adding the first's carry to the high word before the
    // second's bias gives the same sum: where that carry runs through all 11 bits they become
    // zeros, below half whichever bias follows, so the second rounding's tie test may read the
    // high word's bit 11 before the carry. The common range of x keeps the biased exponent
    // within 1 to 2046.
    const wide::Uint128 second =
        wide::add(wide::multiply(normalized_high, x_mantissa),
                  {0, x_mantissa & (std::uint64_t{0} - difference_round_up)});
    const std::uint64_t second_below_top = (second.high >> 63) ^ 1U;
    const std::uint64_t second_high =
        (second.high << second_below_top) | ((second.low >> 63) & second_below_top);
    const std::uint64_t second_low = second.low << second_below_top;
    const wide::WordSum biased_mantissa = wide::add_words(
        second_high, round_up_carry(second_high, second_low) + 0x3FFU + ((second_high >> 11) & 1U));
    // 53 bits from 2^52 to 2^53, the implicit bit included: added to the exponent field one
    // below, a rounding up to 2^53 moves the exponent up by itself. Where the sum wrapped, its
    // carry stands for the 2^64, that is 2^53 after the shift.
    const std::uint64_t rounded = biased_mantissa.sum >> 11;
    const auto biased_exponent_below = static_cast<std::uint64_t>(
        result_biased_base_ - 1 + x_biased - leading_zeros - static_cast<int>(second_below_top) +
        static_cast<int>(2 * biased_mantissa.carry));
    result = cobweb::bit_cast<double>((biased_exponent_below << 52) + rounded);
    return common;
}

}  // namespace cobweb
