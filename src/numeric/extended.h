#pragma once
// The program's 64-bit-mantissa number, computed in software.
//
// Every value the user sees is computed with 64-bit-mantissa intermediates, rounding to
// nearest with ties to even, and rounded to double only where it is stored. Those roundings
// decide whether a cobweb meets an exact repetition, so they are behaviour, not accuracy.
// The format is the x87 80-bit extended format (15-bit exponent, explicit integer bit, gradual
// underflow below 2^-16382), and every operation gives the bits the x87 gives. Because it is
// written with integers only, every CPU and compiler computes the same bits, and no setting of
// the floating-point unit can change them.

#include <cfloat>
#include <compare>
#include <cstdint>
#include <optional>

// Where `long double` is the x87 format itself, tests use it as the independent oracle.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define COBWEB_HAS_X87_ORACLE 1
#else
#define COBWEB_HAS_X87_ORACLE 0
#endif

namespace cobweb {

class Extended {
public:
    // Zero. The conversions from double and from integers are exact.
    constexpr Extended() = default;
    inline explicit Extended(double value);
    explicit Extended(std::int64_t value);
    explicit Extended(int value) : Extended(static_cast<std::int64_t>(value)) {}

    // The value of the x87 80-bit layout: sign, biased exponent 0..32767 and the 64-bit
    // significand with its explicit integer bit. Exponent 0 holds zero and the subnormals
    // (significand * 2^(-16382-63)); 32767 holds infinity (significand 2^63) and NaN. An
    // unnormal (integer bit clear under a non-zero exponent) is NaN, as the x87 treats it, and
    // so is an exponent outside 0..32767.
    // Example: from_bits(false, 16383, 0x8000000000000000) is 1.
    static Extended from_bits(bool negative, int biased_exponent, std::uint64_t significand);
    // The same layout back; every NaN reads as the x87's quiet NaN, significand 0xC000...0.
    int biased_exponent() const;
    std::uint64_t significand() const;

#if COBWEB_HAS_X87_ORACLE
    // Exact conversions to and from the hardware format, for tests that compare with it.
    static Extended from_native(long double value);
    long double to_native() const;
#endif

    // Each rounds the exact result once to the nearest extended value, ties to even, like the
    // x87 at 64-bit precision. Example: 1 + 2^-64 is 1 (a tie, kept even); 1 + 3 * 2^-65 is
    // 1 + 2^-63. The sum, the difference and the product are inline for the common case
    // (extended_fast_paths.h), because the growth map runs them millions of times a picture.
    friend inline Extended operator+(const Extended& a, const Extended& b);
    friend inline Extended operator-(const Extended& a, const Extended& b);
    friend inline Extended operator*(const Extended& a, const Extended& b);
    friend Extended operator/(const Extended& a, const Extended& b);
    friend Extended operator-(const Extended& a);
    // IEEE comparison: NaN is unordered and unequal to itself, -0 equals +0.
    friend bool operator==(const Extended& a, const Extended& b);
    friend std::partial_ordering operator<=>(const Extended& a, const Extended& b);

    // Rounds to the nearest double, halves to even, with double's own subnormals and overflow
    // to infinity: the rounding at every store. Example: 1 + 2^-53 gives 1.
    inline double to_double() const;

    bool is_finite() const {
        return kind_ == Kind::zero || kind_ == Kind::finite;
    }
    bool is_nan() const {
        return kind_ == Kind::nan;
    }
    bool sign_bit() const {
        return negative_;
    }
    Extended abs() const;
    // The unbiased binary exponent e of a finite non-zero value: 2^e <= |value| < 2^(e+1).
    int binary_exponent() const {
        return exponent_;
    }

    // Round to nearest with halves to even, or cut toward zero, to a signed 64-bit integer;
    // empty when the result does not fit (or the value is not finite).
    // Example: 2.5 rounds to 2, -2.5 to -2, 3.5 to 4; 2^63 does not fit.
    std::optional<std::int64_t> round_to_int64() const;
    std::optional<std::int64_t> trunc_to_int64() const;
    // Round half to even to an unsigned 64-bit integer, empty when it does not fit.
    std::optional<std::uint64_t> round_to_uint64() const;

    // The extended value nearest to 10^n, for |n| <= max_power_of_ten; exact for 0 <= n <= 27
    // since 5^27 still fits in 64 bits.
    static constexpr int max_power_of_ten = 4931;
    static Extended power_of_ten(int n);

private:
    // The arithmetic's files build and read values through this one friend.
    friend struct ExtendedParts;

    enum class Kind : std::uint8_t { zero, finite, infinity, nan };

    // A finite non-zero value is (-1)^negative_ * mantissa_ * 2^(exponent_ - 63) with the
    // mantissa's top bit set; subnormals are kept normalized with an exponent below -16382, so
    // the arithmetic never meets an unnormalized operand.
    Kind kind_ = Kind::zero;
    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t mantissa_ = 0;
};

}  // namespace cobweb

// The inline fast paths of the operators and conversions, through the arithmetic's own access
// to the parts.
#include "numeric/extended_parts.h"
