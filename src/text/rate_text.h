#pragma once
// How a window writes a rate it took from a column of the orbit diagram: to the digits that
// tell it from the columns beside it, not the binary noise after them, and the textbook's
// r = 1 + w beside it (r·y·(1 − y) with y = w·x/(1 + w) is this map). Both work on digits, so
// what they show is exactly the decimal they name.

#include <span>
#include <string>

#include "text/number_format.h"

namespace cobweb {

// w to the fewest decimals that set it apart from every one of `neighbours` (the rates of the
// columns beside it) and do not read as zero when w is not; the round-trip text when no 17
// decimals do, or when there are no neighbours. Trailing zeros stay: they are the digits that tell
// the columns apart. Examples: 2.2552921875000003 between 2.2515421875000003 and 2.2590421875000003
// gives "2.255"; 2.25 between 2.2449 and 2.2549 gives "2.250"; 0.001875 beside 0.005625 gives
// "0.002".
std::string telling_rate_text(double w, std::span<const double> neighbours,
                              const NumberFormat& format);

// The textbook's rate r = 1 + w for a rate written in the fixed form ("2.255" gives "3.255",
// "9.5" gives "10.5"), added digit by digit, so it is as exact as the text of w. Empty for any
// other text (the scientific form of a tiny rate).
std::string textbook_rate_text(const std::string& w_text, const NumberFormat& format);

}  // namespace cobweb
