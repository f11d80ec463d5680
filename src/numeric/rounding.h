#pragma once
// The one rounding of the software arithmetic: an exact intermediate to the nearest value of
// a binary format, ties to even, with gradual underflow and overflow to infinity. Inline,
// because every operation ends in it.

#include <bit>
#include <cstdint>

#include "numeric/extended.h"
#include "numeric/extended_parts.h"
#include "numeric/wide_integer.h"

namespace cobweb {

struct BinaryFormat {
    int digits;        // significant bits of a normal value
    int min_exponent;  // exponent of the smallest normal value
    int max_exponent;  // exponent of the largest finite value
};

inline constexpr BinaryFormat extended_format{64, -16382, 16383};
inline constexpr BinaryFormat double_format{53, -1022, 1023};

// An exact non-zero intermediate: (-1)^negative * significand * 2^(exponent - 127), with the
// significand's top bit set, plus `sticky` when non-zero bits lie below the significand.
struct WideValue {
    bool negative = false;
    int exponent = 0;
    wide::Uint128 significand;
    bool sticky = false;
};

namespace rounding_detail {

// Significant bits the format keeps at this exponent: all of them for a normal value, one
// fewer for each binade below the smallest normal value (may be zero or negative).
inline int kept_bits(int exponent, BinaryFormat format) {
    if (exponent >= format.min_exponent) {
        return format.digits;
    }
    return format.digits - (format.min_exponent - exponent);
}

// kept * 2^(lowest_exponent) as a normalized extended value, or infinity beyond the format.
inline Extended from_kept_bits(bool negative, std::uint64_t kept, int lowest_exponent,
                               BinaryFormat format) {
    if (kept == 0) {
        return ExtendedParts::zero(negative);
    }
    const int bit_length = 64 - std::countl_zero(kept);
    const int exponent = lowest_exponent + bit_length - 1;
    if (exponent > format.max_exponent) {
        return ExtendedParts::infinity(negative);
    }
    return ExtendedParts::make(ExtendedParts::Kind::finite, negative, exponent,
                               kept << (64 - bit_length));
}

}  // namespace rounding_detail

// The value of `format` nearest to `exact`, ties to even. Below the smallest normal value the
// precision shrinks bit by bit (a value under half the smallest subnormal becomes a signed
// zero); above the largest finite value the result is infinity. Any value of a narrower format
// is also an extended value, so the result is returned as one.
// Example: in double_format, 1 + 2^-53 (a tie) rounds to 1, 1 + 3 * 2^-54 to 1 + 2^-52.
inline Extended round_to_format(const WideValue& exact, BinaryFormat format) {
    using rounding_detail::from_kept_bits;
    using rounding_detail::kept_bits;
    const int precision = kept_bits(exact.exponent, format);
    if (precision < 0) {
        // Below half the smallest subnormal value.
        return ExtendedParts::zero(exact.negative);
    }
    // At most 64 bits are kept, so the round bit and everything below it start in the high
    // word at `shift` or in the low word.
    const std::uint64_t high = exact.significand.high;
    const std::uint64_t low = exact.significand.low;
    const int shift = 64 - precision;
    std::uint64_t kept = shift == 64 ? 0 : high >> shift;
    bool round_bit = false;
    bool below_round_bit = exact.sticky;
    if (shift == 0) {
        round_bit = (low >> 63) != 0;
        below_round_bit = below_round_bit || (low << 1) != 0;
    } else {
        round_bit = ((high >> (shift - 1)) & 1U) != 0;
        const std::uint64_t below_mask = (std::uint64_t{1} << (shift - 1)) - 1;
        below_round_bit = below_round_bit || (high & below_mask) != 0 || low != 0;
    }
    int lowest_exponent = exact.exponent + 1 - precision;
    if (round_bit && (below_round_bit || (kept & 1U) != 0)) {
        ++kept;
        if (kept == 0) {
            // All 64 bits were ones: the sum is 2^64, one binade up.
            kept = 1;
            lowest_exponent += 64;
        }
    }
    return from_kept_bits(exact.negative, kept, lowest_exponent, format);
}

}  // namespace cobweb
