#pragma once
// The digits of a number, decided before any text is laid out.

#include <string>

#include "numeric/extended.h"

namespace cobweb {

// |value| = 0.d1 d2 d3 ... x 10^exponent, with d1 != 0 and no trailing zeros in `digits`.
// Zero has no digits, exponent 0 and is not negative.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    bool is_zero() const { return digits.empty(); }
};

// The 18 significant digits of a finite value, as the program's scaling produces them: the
// exponent is estimated from the binary exponent, |value| is scaled by 10^(18 - E) with one
// extended rounding, and the product is rounded to an integer with halves to even. Because the
// scaling is done in 64-bit-mantissa arithmetic, the last digit near a decimal tie can differ
// from a correctly rounded conversion; this is the one the program prints.
// Example: 0.1 (the double, 0.1000000000000000055...) gives digits "100000000000000006",
// exponent 0.
DecimalDigits expand_to_18_digits(Extended value);

// Rounds half away from zero at digit position k (k digits kept; k may be zero or negative),
// carrying into a new leading digit where needed. Digits that round away leave a zero
// without sign. Example: "78125" x 10^-2 at k = 4 becomes "7813".
void round_at_position(DecimalDigits& number, int k);

}  // namespace cobweb
