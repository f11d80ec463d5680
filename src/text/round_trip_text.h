#pragma once
// The shortest text that reads back as the same double, for tables that other programs read.
// One implementation on every platform, so every build writes the same bytes.

#include <string>

#include "text/number_format.h"

namespace cobweb {

// The fewest significant digits that read back as `value` (shortest_digits.h), with "." as the
// decimal point and no grouping whatever the locale, laid out in the fixed form or, where that
// is shorter, the exponent form ("1e-07"); the fixed form on a tie. A value printed as a whole
// number in the fixed form shows its exact integer: 2^60 gives "1152921504606846976", not the
// shortest digits padded with zeros. Infinities and NaN are "inf", "-inf", "nan" and "-nan".
// Examples: 0.1 gives "0.1", 2.449489742783178 (the double nearest sqrt(6)) gives
// "2.449489742783178", 1e-7 gives "1e-07", 1e22 gives "1e+22", 123456.0 gives "123456",
// -0.0 gives "-0".
std::string round_trip_text(double value);

// The same digits with the format's decimal separator: 0.1 + 0.2 gives "0.30000000000000004",
// with "," "0,30000000000000004". For texts a reader sees; tables keep ".".
std::string round_trip_text(double value, const NumberFormat& format);

}  // namespace cobweb
