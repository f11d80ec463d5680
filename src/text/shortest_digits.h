#pragma once
// The digits of the shortest decimal that reads back as a double, decided before any layout.

#include "text/decimal_digits.h"

namespace cobweb {

// The fewest significant digits whose decimal reads back (rounded to nearest) as `value`; where
// several decimals of that length read back, the one nearest to `value`, halves to even.
// |value| = 0.d1 d2 ... x 10^exponent, as in DecimalDigits; `value` finite. Zero has no digits
// and keeps its sign in `negative`.
// Example: 0.1 + 0.2 (0.3000000000000000444...) gives "30000000000000004", exponent 0; 5e-324
// gives "5", exponent -323.
//
// The correctly rounded p-digit decimal is not always the one that reads back: when it lies
// just outside the interval of decimals that round to `value`, the neighbour on the other side
// of `value` may lie inside it, so both are tried at each length.
DecimalDigits shortest_digits(double value);

}  // namespace cobweb
