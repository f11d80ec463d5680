#pragma once
// A double correctly rounded to a number of decimals, for tables that other programs read.

#include <string>

namespace cobweb {

// `value` correctly rounded (halves of the exact binary value to even) to `decimals` places
// (0..17), with "." whatever the locale; "inf", "-inf", "nan" and "-nan" as such.
// Examples: fixed_decimals(0.1, 6) == "0.100000", fixed_decimals(2.5e-7, 6) == "0.000000"
// (2.5e-7 is a little below the half), fixed_decimals(-1.0, 6) == "-1.000000".
std::string fixed_decimals(double value, int decimals);

}  // namespace cobweb
