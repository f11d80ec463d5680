#pragma once
// The shortest text that reads back as the same double, for tables that other programs read.

#include <string>

namespace cobweb {

// The fewest significant digits that read back as `value`, with "." as the decimal point and no
// grouping whatever the locale; the exponent form ("1e-07") where it is shorter.
// Examples: 0.1 gives "0.1", 2.449489742783178 (the double nearest sqrt(6)) gives
// "2.449489742783178", 1e-7 gives "1e-07", -0.0 gives "-0".
std::string round_trip_text(double value);

}  // namespace cobweb
