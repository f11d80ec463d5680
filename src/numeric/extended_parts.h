#pragma once
// How the arithmetic's files build and take apart an Extended. Not for use outside numeric/;
// extended.h includes it only for its inline fast paths, which it includes in turn.

#include <cstdint>

#include "numeric/extended.h"

namespace cobweb {

struct ExtendedParts {
    using Kind = Extended::Kind;

    // The exponent range of the x87 format, for values kept normalized: normal values have
    // exponents from min_normal_exponent to max_exponent, subnormals down to min_exponent.
    static constexpr int max_exponent = 16383;
    static constexpr int min_normal_exponent = -16382;
    static constexpr int min_exponent = min_normal_exponent - 63;

    static Extended make(Kind kind, bool negative, std::int32_t exponent = 0,
                         std::uint64_t mantissa = 0) {
        Extended value;
        value.kind_ = kind;
        value.negative_ = negative;
        value.exponent_ = exponent;
        value.mantissa_ = mantissa;
        return value;
    }
    static Extended zero(bool negative) { return make(Kind::zero, negative); }
    static Extended infinity(bool negative) { return make(Kind::infinity, negative); }
    // The x87 answers an invalid operation with its default NaN, which has the sign bit set.
    static Extended default_nan() { return make(Kind::nan, true); }
    static Extended nan(bool negative) { return make(Kind::nan, negative); }

    static Kind kind(const Extended& value) { return value.kind_; }
    static bool negative(const Extended& value) { return value.negative_; }
    static std::int32_t exponent(const Extended& value) { return value.exponent_; }
    static std::uint64_t mantissa(const Extended& value) { return value.mantissa_; }
};

}  // namespace cobweb

#include "numeric/extended_fast_paths.h"
