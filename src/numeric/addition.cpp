#include <utility>

#include "numeric/extended_parts.h"
#include "numeric/rounding.h"

namespace cobweb {
namespace {

using Kind = ExtendedParts::Kind;

bool magnitude_less(const Extended& a, const Extended& b) {
    const int exponent_a = ExtendedParts::exponent(a);
    const int exponent_b = ExtendedParts::exponent(b);
    return exponent_a < exponent_b ||
           (exponent_a == exponent_b && ExtendedParts::mantissa(a) < ExtendedParts::mantissa(b));
}

// A mantissa placed at bits 126..63 of the window: one bit of headroom for a carry and 63
// bits below it, so that only a far smaller operand loses bits, and those only into the
// sticky bit.
wide::Uint128 in_window(std::uint64_t mantissa) {
    return wide::shift_left(wide::Uint128{0, mantissa}, 63);
}

// Two finite non-zero values, |larger| >= |smaller|, the smaller one's sign already flipped
// for a subtraction.
Extended add_finite(const Extended& larger, const Extended& smaller, bool smaller_negative) {
    const bool negative = ExtendedParts::negative(larger);
    const int distance = ExtendedParts::exponent(larger) - ExtendedParts::exponent(smaller);
    const wide::Uint128 big = in_window(ExtendedParts::mantissa(larger));
    const wide::Uint128 unshifted = in_window(ExtendedParts::mantissa(smaller));
    const wide::Uint128 small = wide::shift_right(unshifted, distance);
    const bool sticky = wide::has_bits_below(unshifted, distance);

    wide::Uint128 sum;
    if (negative == smaller_negative) {
        sum = wide::add(big, small);
    } else {
        // The bits lost below the window make the subtrahend a little larger than `small`:
        // the exact difference lies strictly between sum and sum + 1, which the sticky bit
        // carries on.
        sum = wide::subtract(big, small);
        if (sticky) {
            sum = wide::subtract(sum, wide::Uint128{0, 1});
        }
    }
    if (wide::is_zero(sum)) {
        // x - x is +0 when rounding to nearest.
        return ExtendedParts::zero(false);
    }
    const int leading_zeros = wide::count_leading_zeros(sum);
    const WideValue exact{negative, ExtendedParts::exponent(larger) + 1 - leading_zeros,
                          wide::shift_left(sum, leading_zeros), sticky};
    return round_to_format(exact, extended_format);
}

Extended with_sign(const Extended& value, bool negative) {
    return ExtendedParts::make(ExtendedParts::kind(value), negative, ExtendedParts::exponent(value),
                               ExtendedParts::mantissa(value));
}

Extended add_signed(const Extended& a, const Extended& b, bool subtract) {
    const Kind kind_a = ExtendedParts::kind(a);
    const Kind kind_b = ExtendedParts::kind(b);
    if (kind_a == Kind::nan) {
        return a;
    }
    if (kind_b == Kind::nan) {
        return b;
    }
    const bool negative_a = ExtendedParts::negative(a);
    const bool negative_b = ExtendedParts::negative(b) != subtract;
    if (kind_a == Kind::infinity || kind_b == Kind::infinity) {
        if (kind_a == Kind::infinity && kind_b == Kind::infinity && negative_a != negative_b) {
            return ExtendedParts::default_nan();
        }
        return kind_a == Kind::infinity ? a : ExtendedParts::infinity(negative_b);
    }
    if (kind_b == Kind::zero) {
        // -0 + -0 is -0; any other sum of zeros is +0.
        return kind_a == Kind::zero ? ExtendedParts::zero(negative_a && negative_b) : a;
    }
    if (kind_a == Kind::zero) {
        return with_sign(b, negative_b);
    }
    if (magnitude_less(a, b)) {
        return add_finite(with_sign(b, negative_b), a, negative_a);
    }
    return add_finite(a, b, negative_b);
}

}  // namespace

Extended extended_general::sum(Extended a, Extended b) {
    return add_signed(a, b, false);
}

Extended extended_general::difference(Extended a, Extended b) {
    return add_signed(a, b, true);
}

}  // namespace cobweb
