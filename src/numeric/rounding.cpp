#include "numeric/rounding.h"

#include <bit>
#include <cstdint>

#include "numeric/extended_parts.h"

namespace cobweb {
namespace {

// Significant bits the format keeps at this exponent: all of them for a normal value, one
// fewer for each binade below the smallest normal value (may be zero or negative).
int kept_bits(int exponent, BinaryFormat format) {
    if (exponent >= format.min_exponent) {
        return format.digits;
    }
    return format.digits - (format.min_exponent - exponent);
}

// kept * 2^(lowest_exponent) as a normalized extended value, or infinity beyond the format.
Extended from_kept_bits(bool negative, std::uint64_t kept, int lowest_exponent,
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

}  // namespace

Extended round_to_format(const WideValue& exact, BinaryFormat format) {
    const int precision = kept_bits(exact.exponent, format);
    if (precision < 0) {
        // Below half the smallest subnormal value.
        return ExtendedParts::zero(exact.negative);
    }
    const int dropped = 128 - precision;
    std::uint64_t kept = wide::shift_right(exact.significand, dropped).low;
    const bool round_bit = (wide::shift_right(exact.significand, dropped - 1).low & 1U) != 0;
    const bool below_round_bit =
        exact.sticky || wide::has_bits_below(exact.significand, dropped - 1);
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
