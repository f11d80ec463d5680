#pragma once
// Slow, exact versions of the program's roundings, written out step by step with GMP
// rationals. The core's extended arithmetic, its 18-digit expansion, its number text and its
// commands are checked against these; nothing here calls the core's arithmetic, it only reads
// the bits of an extended value.

#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "numeric/extended.h"

namespace cobweb::reference {

inline mpz_class power(unsigned long base, unsigned long n) {
    mpz_class result;
    mpz_ui_pow_ui(result.get_mpz_t(), base, n);
    return result;
}

// 10^n for the exponents the tests meet, made once: the reference runs many thousand times.
inline mpz_class ten_to(unsigned long n) {
    static const std::vector<mpz_class> powers = [] {
        std::vector<mpz_class> table;
        for (unsigned long i = 0; i <= 400; ++i) {
            table.push_back(power(10, i));
        }
        return table;
    }();
    return n < powers.size() ? powers[n] : power(10, n);
}

inline mpq_class power_of_two(long n) {
    mpq_class result(1);
    if (n >= 0) {
        mpq_mul_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<unsigned long>(n));
    } else {
        mpq_div_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<unsigned long>(-n));
    }
    return result;
}

inline mpq_class power_of_ten(long n) {
    if (n >= 0) {
        return mpq_class(ten_to(static_cast<unsigned long>(n)));
    }
    mpq_class result;
    mpq_set_den(result.get_mpq_t(), ten_to(static_cast<unsigned long>(-n)).get_mpz_t());
    mpq_set_num(result.get_mpq_t(), mpz_class(1).get_mpz_t());
    return result;
}

// a / b as a canonical rational (GMP's arithmetic needs that).
inline mpq_class ratio(long a, long b) {
    mpq_class result(a, b);
    result.canonicalize();
    return result;
}

inline long floor_div(long a, long b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// e with 2^e <= |r| < 2^(e+1), for r != 0.
inline long floor_log2(const mpq_class& r) {
    const mpz_class numerator = abs(r.get_num());
    const mpz_class& denominator = r.get_den();
    long e = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 2)) -
             static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 2));
    // The bit lengths leave 2^(e-1) < |r| < 2^(e+1); one comparison decides.
    const bool below = e >= 0
                           ? numerator < mpz_class(denominator << static_cast<unsigned long>(e))
                           : mpz_class(numerator << static_cast<unsigned long>(-e)) < denominator;
    return below ? e - 1 : e;
}

// The nearest integer to numerator / denominator (denominator > 0), halves to the even one.
inline mpz_class round_half_even(const mpz_class& numerator, const mpz_class& denominator) {
    mpz_class quotient;
    mpz_class remainder;
    mpz_fdiv_qr(quotient.get_mpz_t(), remainder.get_mpz_t(), numerator.get_mpz_t(),
                denominator.get_mpz_t());
    const int compared = cmp(mpz_class(remainder << 1), denominator);
    if (compared > 0 || (compared == 0 && mpz_odd_p(quotient.get_mpz_t()))) {
        ++quotient;
    }
    return quotient;
}

inline mpz_class round_half_even(const mpq_class& r) {
    return round_half_even(r.get_num(), r.get_den());
}

// Round to `bits` significant bits, halves to even, with gradual underflow below
// 2^min_exponent (the smallest normal power of two). No overflow: the tests stay in range.
inline mpq_class round_to_bits(const mpq_class& r, int bits, long min_exponent) {
    if (r == 0) {
        return r;
    }
    // The result is a multiple of 2^quantum.
    const long quantum = std::max(floor_log2(r) - (bits - 1), min_exponent - (bits - 1));
    const mpz_class multiple =
        quantum <= 0
            ? round_half_even(mpz_class(r.get_num() << static_cast<unsigned long>(-quantum)),
                              r.get_den())
            : round_half_even(r.get_num(),
                              mpz_class(r.get_den() << static_cast<unsigned long>(quantum)));
    mpq_class result(multiple);
    if (quantum >= 0) {
        mpq_mul_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<unsigned long>(quantum));
    } else {
        mpq_div_2exp(result.get_mpq_t(), result.get_mpq_t(), static_cast<unsigned long>(-quantum));
    }
    return result;
}

// One x87 extended operation's rounding (64-bit mantissa) and the rounding at a store.
inline mpq_class to_extended(const mpq_class& r) {
    return round_to_bits(r, 64, -16382);
}
inline mpq_class to_double_value(const mpq_class& r) {
    return round_to_bits(r, 53, -1022);
}

inline mpq_class exact(double value) {
    return mpq_class(value);
}

// The value of a finite extended number, read from its x87 layout: the significand times two
// to the unbiased exponent less 63; the subnormals share the exponent of the smallest normals.
inline mpq_class exact(const Extended& value) {
    const int scale = std::max(value.biased_exponent(), 1) - 16383 - 63;
    mpz_class significand;
    const std::uint64_t bits = value.significand();
    mpz_import(significand.get_mpz_t(), 1, 1, sizeof bits, 0, 0, &bits);
    const mpq_class magnitude = mpq_class(significand) * power_of_two(scale);
    return value.sign_bit() ? mpq_class(-magnitude) : magnitude;
}

// Exact for a rational that is already a double (e.g. after to_double_value).
inline double as_double(const mpq_class& r) {
    return r.get_d();
}

// low + (high - low) * numerator / denominator (denominator > 0), rounded to the nearest
// double, or with `up` to the smallest double not below it.
inline double range_point(double low, double high, std::uint32_t numerator,
                          std::uint32_t denominator, bool up) {
    mpq_class fraction{mpz_class(numerator), mpz_class(denominator)};
    fraction.canonicalize();
    const mpq_class point = exact(low) + (exact(high) - exact(low)) * fraction;
    const double nearest = as_double(to_double_value(point));
    if (!up || exact(nearest) >= point) {
        return nearest;
    }
    return std::nextafter(nearest, std::numeric_limits<double>::infinity());
}

// A scroll-bar position as a value: the quotient rounded to extended, then to double.
inline double position_value(long position, long divisor) {
    return as_double(to_double_value(to_extended(ratio(position, divisor))));
}

// The growth map x * ((1 + w) - x * w), each operation rounded to extended and the result once
// to double. A zero result carries the sign of the last product, c times x, as IEEE arithmetic
// gives it: the repetition test tells -0 from +0 only through what follows, but the bits must
// be right. c itself is never -0: 1 + w is zero only as +0, and a difference of equal values
// is +0.
inline double growth(double w, double x) {
    const mpq_class exact_w = exact(w);
    const mpq_class exact_x = exact(x);
    const mpq_class a = to_extended(1 + exact_w);
    const mpq_class b = to_extended(exact_x * exact_w);
    const mpq_class c = to_extended(a - b);
    const double result = as_double(to_double_value(to_extended(c * exact_x)));
    if (result != 0.0) {
        return result;
    }
    return (c < 0) != std::signbit(x) ? -0.0 : 0.0;
}

// |value| = 0.d1 d2 ... d18 x 10^exponent with the eighteen digits held as one integer.
struct Expansion {
    bool negative = false;
    mpz_class eighteen_digits;  // 0 for zero
    long exponent = 0;
};

// |value| * 10^(18 - exponent) the way the program forms it: the power of ten is the
// extended value nearest to the exact one, a positive shift multiplies, a negative one
// divides, and the result is rounded once to extended.
inline mpq_class scaled_magnitude(const mpq_class& magnitude, long exponent) {
    const long shift = 18 - exponent;
    if (shift >= 0) {
        return to_extended(magnitude * to_extended(power_of_ten(shift)));
    }
    return to_extended(magnitude / to_extended(power_of_ten(-shift)));
}

inline Expansion expand_to_18_digits(const mpq_class& value) {
    Expansion result;
    if (value == 0) {
        return result;
    }
    const mpq_class magnitude = abs(value);
    long exponent = floor_div(floor_log2(magnitude) * 19728, 65536) + 1;
    mpz_class integer = round_half_even(scaled_magnitude(magnitude, exponent));
    if (integer < ten_to(17)) {
        --exponent;
        integer = round_half_even(scaled_magnitude(magnitude, exponent));
    }
    if (integer >= ten_to(18)) {
        integer = round_half_even(integer, mpz_class(10));
        ++exponent;
    }
    result.negative = value < 0;
    result.eighteen_digits = integer;
    result.exponent = exponent;
    return result;
}

// The correctly rounded 18 digits (halves to even), for showing where the program's
// expansion differs from it.
inline Expansion correctly_rounded_18_digits(const mpq_class& value) {
    Expansion result;
    if (value == 0) {
        return result;
    }
    const mpq_class magnitude = abs(value);
    long exponent = 0;
    while (magnitude >= power_of_ten(exponent)) {
        ++exponent;
    }
    while (magnitude < power_of_ten(exponent - 1)) {
        --exponent;
    }
    mpz_class integer = round_half_even(magnitude * power_of_ten(18 - exponent));
    if (integer >= ten_to(18)) {
        integer /= 10;
        ++exponent;
    }
    result.negative = value < 0;
    result.eighteen_digits = integer;
    result.exponent = exponent;
    return result;
}

inline std::string without_trailing_zeros(std::string digits) {
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// The fixed form, by integer arithmetic on the expansion: keep k = min(p, E + d) digits
// rounding half away from zero, then lay the rounded value out from the exact integer
// value * 10^d.
inline std::string fixed_text(const Expansion& expansion, int precision, int decimals,
                              const std::string& separator) {
    precision = std::clamp(precision, 2, 18);
    decimals = std::clamp(decimals, 0, 18);
    // The rounded magnitude is kept * 10^(exponent - kept_digits).
    mpz_class kept = 0;
    long kept_digits = 0;
    long exponent = expansion.exponent;
    if (expansion.eighteen_digits != 0) {
        kept_digits = std::min<long>(precision, expansion.exponent + decimals);
        if (kept_digits >= 18) {
            kept = expansion.eighteen_digits;
            kept_digits = 18;
        } else if (kept_digits >= 0) {
            const mpz_class unit = ten_to(static_cast<unsigned long>(18 - kept_digits));
            kept = expansion.eighteen_digits / unit;
            if (2 * (expansion.eighteen_digits % unit) >= unit) {
                ++kept;
            }
        }
        if (kept != 0 && kept >= ten_to(static_cast<unsigned long>(kept_digits))) {
            ++exponent;  // a carry out of the first digit
        }
    }
    if (kept == 0) {
        return decimals > 0 ? "0" + separator + std::string(static_cast<std::size_t>(decimals), '0')
                            : "0";
    }
    const std::string sign = expansion.negative ? "-" : "";
    if (exponent > precision) {
        const std::string digits = without_trailing_zeros(kept.get_str());
        std::string text = sign + digits.substr(0, 1);
        if (digits.size() > 1) {
            text += separator + digits.substr(1);
        }
        return text + "E" + std::to_string(exponent - 1);
    }
    const mpz_class scaled =
        kept * ten_to(static_cast<unsigned long>(expansion.exponent - kept_digits + decimals));
    const mpz_class unit = ten_to(static_cast<unsigned long>(decimals));
    const mpz_class integer_part = scaled / unit;
    std::string text = sign + integer_part.get_str();
    if (decimals > 0) {
        const std::string fraction = mpz_class(scaled % unit).get_str();
        text += separator + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') +
                fraction;
    }
    return text;
}

inline std::string fixed_text(const mpq_class& value, int precision, int decimals,
                              const std::string& separator) {
    return fixed_text(expand_to_18_digits(value), precision, decimals, separator);
}

}  // namespace cobweb::reference
