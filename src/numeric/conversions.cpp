// Exact conversions into the extended format, and the roundings out of it: to double, to
// 64-bit integers, and to the x87 bit layout.

#include <bit>
#include <cstring>

#include "numeric/bit_cast.h"
#include "numeric/extended_parts.h"
#include "numeric/rounding.h"

namespace cobweb {
namespace {

using Kind = ExtendedParts::Kind;

// Serves three purposes: the integer bit of a normalized mantissa, the sign bit of a double, and
// 2^63 as the limit for signed results.
constexpr std::uint64_t top_bit = 0x8000'0000'0000'0000U;
constexpr std::uint64_t quiet_nan_significand = 0xC000'0000'0000'0000U;
constexpr int exponent_bias = 16383;
constexpr int all_ones_exponent = 32767;

// magnitude * 2^(exponent_of_lowest_bit) for a non-zero magnitude, normalized.
Extended from_magnitude(bool negative, std::uint64_t magnitude, int exponent_of_lowest_bit) {
    // A zero magnitude would give 64 leading zeros and an undefined shift, hence the precondition.
    // Example: magnitude 5 with lowest bit 2^0 has 61 leading zeros, so the exponent is 2 and the
    // mantissa 5 << 61, which is 1.25 * 2^2.
    const int leading_zeros = std::countl_zero(magnitude);
    return ExtendedParts::make(Kind::finite, negative, exponent_of_lowest_bit + 63 - leading_zeros,
                               magnitude << leading_zeros);
}

// No rounding is needed: 53 bits fit in 64, and the wider exponent range holds even 2^-1074
// normalized. A NaN keeps its sign but not its payload.
Extended double_to_extended(double value) {
    const std::uint64_t bits = cobweb::bit_cast<std::uint64_t>(value);
    const bool negative = (bits >> 63) != 0;
    const int biased = static_cast<int>((bits >> 52) & 0x7FFU);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased == 0x7FF) {
        return fraction == 0 ? ExtendedParts::infinity(negative) : ExtendedParts::nan(negative);
    }
    if (biased == 0) {
        return fraction == 0 ? ExtendedParts::zero(negative)
                             : from_magnitude(negative, fraction, -1074);
    }
    // The implicit leading one is made explicit at bit 52, and the shift by 11 takes it to bit 63.
    // For 1.5 the field 1023 gives exponent 0 and the mantissa 0xC000000000000000.
    return ExtendedParts::make(Kind::finite, negative, biased - 1023,
                               ((std::uint64_t{1} << 52) | fraction) << 11);
}

Extended from_int64(std::int64_t value) {
    if (value == 0) {
        return ExtendedParts::zero(false);
    }
    // Through unsigned arithmetic, so that the magnitude of INT64_MIN is 2^63.
    const std::uint64_t bits = static_cast<std::uint64_t>(value);
    return from_magnitude(value < 0, value < 0 ? 0 - bits : bits, 0);
}

// Only lays out bits and never rounds: a finite value must already be rounded to double's format,
// because the shifts below simply drop whatever lies under its last place.
double pack_double(const Extended& rounded) {
    const std::uint64_t sign = ExtendedParts::negative(rounded) ? top_bit : 0;
    switch (ExtendedParts::kind(rounded)) {
        case Kind::zero:
            return cobweb::bit_cast<double>(sign);
        case Kind::infinity:
            return cobweb::bit_cast<double>(sign | 0x7FF0'0000'0000'0000U);
        case Kind::nan:
            return cobweb::bit_cast<double>(sign | 0x7FF8'0000'0000'0000U);
        case Kind::finite:
            break;
    }
    const int exponent = ExtendedParts::exponent(rounded);
    const std::uint64_t mantissa = ExtendedParts::mantissa(rounded);
    // A subnormal has exponent field 0 and loses one bit of precision per binade below 2^-1022.
    // For 2^-1074 the shift is 11 + 52 = 63, which leaves the single bit 1.
    if (exponent < -1022) {
        // Rounding left no bits below double's smallest subnormal, so this shift is exact.
        return cobweb::bit_cast<double>(sign | (mantissa >> (11 + (-1022 - exponent))));
    }
    const auto biased = static_cast<std::uint64_t>(exponent + 1023);
    // The mask clears bit 52, the implicit leading one, which would otherwise be merged into the
    // lowest bit of the exponent field.
    return cobweb::bit_cast<double>(sign | (biased << 52) | ((mantissa >> 11) & ~(top_bit >> 11)));
}

// The integer nearest to |value| (halves to even), or |value| cut toward zero; empty for a
// value that is not finite or whose integer needs more than 64 bits.
std::optional<std::uint64_t> integer_magnitude(const Extended& value, bool round_to_nearest) {
    const Kind kind = ExtendedParts::kind(value);
    if (kind == Kind::zero) {
        return 0;
    }
    if (kind != Kind::finite) {
        return std::nullopt;
    }
    const int exponent = ExtendedParts::exponent(value);
    const std::uint64_t mantissa = ExtendedParts::mantissa(value);
    if (exponent >= 64) {
        return std::nullopt;
    }
    // Exponent -1 covers 0.5 up to 1, which can still round to 1, so it goes on to the split
    // below.
    if (exponent < -1) {
        return 0;  // below one half
    }
    // The mantissa is split at the binary point, with the fraction moved to the top so that
    // top_bit means exactly one half. Exponents -1 and 63 are picked out because they would shift
    // by 64, which is undefined. Example: 2.5 has exponent 1 and mantissa 0xA000000000000000, so
    // whole is 2 and fraction equals top_bit; the tie leaves the even 2.
    const std::uint64_t whole = exponent == -1 ? 0 : mantissa >> (63 - exponent);
    const std::uint64_t fraction = exponent == 63 ? 0 : mantissa << (exponent + 1);
    const bool round_up = fraction > top_bit || (fraction == top_bit && (whole & 1U) != 0);
    if (round_to_nearest && round_up) {
        if (whole == ~std::uint64_t{0}) {
            return std::nullopt;
        }
        return whole + 1;
    }
    return whole;
}

std::optional<std::int64_t> to_int64_if_fits(const Extended& value, bool round_to_nearest) {
    const std::optional<std::uint64_t> magnitude = integer_magnitude(value, round_to_nearest);
    if (!magnitude) {
        return std::nullopt;
    }
    const bool negative = ExtendedParts::negative(value);
    // The range is tested after rounding, and the negative side reaches one further. Example: 2^63
    // - 0.5 is a tie that rounds to 2^63 and is refused, while cutting it gives 2^63 - 1, which
    // fits.
    if (*magnitude > (negative ? top_bit : top_bit - 1)) {
        return std::nullopt;
    }
    // Modular, so that a magnitude of 2^63 becomes INT64_MIN.
    return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

}  // namespace

// The inline constructor comes here for the exponent fields 0 and 0x7FF; a normal double would
// give the same parts by either route.
Extended extended_general::from_double(double value) {
    return double_to_extended(value);
}

Extended::Extended(std::int64_t value) : Extended(from_int64(value)) {}

Extended Extended::from_bits(bool negative, int biased_exponent, std::uint64_t significand) {
    if (biased_exponent < 0 || biased_exponent > all_ones_exponent) {
        return ExtendedParts::default_nan();  // not a field of 15 bits: no value of the format
    }
    if (biased_exponent == all_ones_exponent) {
        // Under the all-ones exponent only the significand 2^63 is infinity; any other, zero
        // included, reads as NaN.
        return significand == top_bit ? ExtendedParts::infinity(negative)
                                      : ExtendedParts::nan(negative);
    }
    if (biased_exponent == 0) {
        // Field 0 scales like field 1, so the lowest bit is worth 2^(1 - 16383 - 63) = 2^-16445. A
        // significand whose top bit is set gets exponent -16382 here, the same value as under
        // field 1.
        return significand == 0 ? ExtendedParts::zero(negative)
                                : from_magnitude(negative, significand, 1 - exponent_bias - 63);
    }
    // This test has to follow the one for field 0, where a clear integer bit is legitimate.
    if ((significand & top_bit) == 0) {
        return ExtendedParts::default_nan();  // an unnormal, which the x87 rejects
    }
    return ExtendedParts::make(Kind::finite, negative, biased_exponent - exponent_bias,
                               significand);
}

int Extended::biased_exponent() const {
    switch (kind_) {
        case Kind::zero:
            return 0;
        case Kind::infinity:
        case Kind::nan:
            return all_ones_exponent;
        case Kind::finite:
            break;
    }
    // Subnormals are stored normalized, so their low exponent is reported as field 0.
    // significand() shifts under the same condition, and the two must agree for from_bits to
    // restore the value.
    return exponent_ < ExtendedParts::min_normal_exponent ? 0 : exponent_ + exponent_bias;
}

std::uint64_t Extended::significand() const {
    switch (kind_) {
        case Kind::zero:
            return 0;
        case Kind::infinity:
            return top_bit;
        case Kind::nan:
            return quiet_nan_significand;
        case Kind::finite:
            break;
    }
    if (exponent_ < ExtendedParts::min_normal_exponent) {
        // Undoes the normalization: the smallest subnormal, with exponent -16445, is shifted by 63
        // and reads as 1.
        return mantissa_ >> (ExtendedParts::min_normal_exponent - exponent_);
    }
    return mantissa_;
}

#if COBWEB_HAS_X87_ORACLE
// The x87 value in memory: the significand in the first eight bytes, then sign and exponent
// in two more, little-endian like the CPU itself.
Extended Extended::from_native(long double value) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &value, sizeof value);
    std::uint64_t significand = 0;
    std::memcpy(&significand, bytes, 8);
    const unsigned top = bytes[8] | (static_cast<unsigned>(bytes[9]) << 8);
    // Going through from_bits applies its rules for unnormals and NaN to hardware values too.
    return from_bits((top >> 15) != 0, static_cast<int>(top & 0x7FFFU), significand);
}

long double Extended::to_native() const {
    // The value takes up ten bytes; the rest of a long double is padding and stays zero.
    unsigned char bytes[sizeof(long double)] = {};
    const std::uint64_t bits = significand();
    std::memcpy(bytes, &bits, 8);
    const unsigned top = static_cast<unsigned>(biased_exponent()) | (negative_ ? 0x8000U : 0U);
    bytes[8] = static_cast<unsigned char>(top & 0xFFU);
    bytes[9] = static_cast<unsigned char>(top >> 8);
    long double value = 0.0L;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
#endif

double extended_general::to_double(Extended value) {
    if (ExtendedParts::kind(value) != Kind::finite) {
        return pack_double(value);
    }
    // The 64 mantissa bits fill the upper half of the window with nothing below, so the sticky
    // flag starts false. Rounding straight to double's format, at the reduced precision of its
    // subnormals where needed, keeps this to a single rounding.
    const WideValue exact{ExtendedParts::negative(value), ExtendedParts::exponent(value),
                          wide::Uint128{ExtendedParts::mantissa(value), 0}, false};
    return pack_double(round_to_format(exact, double_format));
}

std::optional<std::int64_t> Extended::round_to_int64() const {
    return to_int64_if_fits(*this, true);
}

std::optional<std::int64_t> Extended::trunc_to_int64() const {
    return to_int64_if_fits(*this, false);
}

std::optional<std::uint64_t> Extended::round_to_uint64() const {
    const std::optional<std::uint64_t> magnitude = integer_magnitude(*this, true);
    // The sign is judged after rounding, so -0.5, a tie that goes to the even 0, is accepted,
    // while -0.75 rounds to magnitude 1 and is refused.
    if (!magnitude || (negative_ && *magnitude != 0)) {
        return std::nullopt;
    }
    return magnitude;
}

}  // namespace cobweb
