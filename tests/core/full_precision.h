#pragma once
// Floating-point values in test failures: the exact bits in hexadecimal and enough decimal
// digits to tell neighbouring values apart.

// The exact decimal digits of an extended value come from GMP where it is installed; the
// WebAssembly build of the tests has no GMP and shows the bits alone.
#if __has_include(<gmpxx.h>)
#include <gmpxx.h>
#define COBWEB_FULL_PRECISION_DIGITS 1
#else
#define COBWEB_FULL_PRECISION_DIGITS 0
#endif

#include <cinttypes>
#include <cstdio>
#include <string>

#if COBWEB_FULL_PRECISION_DIGITS
#include "core/exact_reference.h"
#endif
#include "numeric/extended.h"

namespace cobweb::testing {

inline std::string full_precision(double value) {
    char text[80];
    std::snprintf(text, sizeof text, "%a (%.20g)", value, value);
    return text;
}

// The x87 layout (sign, biased exponent, significand with its integer bit) and, for a finite
// value, 21 significant decimal digits worked out exactly: no platform type holds all of them.
inline std::string full_precision(const Extended& value) {
    char bits[64];
    std::snprintf(bits, sizeof bits, "%s0x%016" PRIx64 "e%d", value.sign_bit() ? "-" : "+",
                  value.significand(), value.biased_exponent());
#if COBWEB_FULL_PRECISION_DIGITS
    if (!value.is_finite()) {
        return bits;
    }
    const mpf_class decimal(reference::exact(value), 128);
    char digits[96];
    gmp_snprintf(digits, sizeof digits, "%.20Fe", decimal.get_mpf_t());
    return std::string(bits) + " (" + digits + ")";
#else
    return bits;
#endif
}

#if COBWEB_HAS_X87_ORACLE
// The x87's own values, where tests compare with it.
inline std::string full_precision(long double value) {
    char text[96];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", value, value);
    return text;
}
#endif

}  // namespace cobweb::testing
