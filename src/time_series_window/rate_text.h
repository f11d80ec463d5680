#pragma once
// How the time series window writes a rate: to the digits that matter where it came from, and
// the textbook's r = 1 + w beside it. Both work on digits only, so what they show is exactly
// the decimal they name.

#include <optional>
#include <string>

#include "text/number_format.h"

namespace cobweb {

// w to the digits that tell it from `neighbour` (the next column's rate in the orbit diagram)
// and one more, with trailing zeros left out; the shortest text that reads back as w when that
// is no longer, or when there is no neighbour. Example: 2.2552921875000003 beside
// 2.2553296875000004 gives "2.255292", 2.9 beside 2.9000001 gives "2.9".
std::string rate_text(double w, std::optional<double> neighbour, const NumberFormat& format);

// r = 1 + w written from the digits of w's text (as rate_text or shortest_text give it, with
// the format's separator): one more in its whole part, so that r shows exactly the digits w
// shows. Examples: "2.25529" gives "3.25529", "9.5" gives "10.5", "1e-07" gives "1.0000001".
std::string textbook_rate_text(const std::string& w_text, const NumberFormat& format);

}  // namespace cobweb
