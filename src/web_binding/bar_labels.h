#pragma once
// The bars' labels as Form1 writes them when a bar moves: "w: " or "x: " and the bar's value
// in the fixed form with 4 significant digits and 3 decimals, "." as the separator.
// Examples: rate position 580 gives "w: 2.900", start position 57 gives "x: 0.570".

#include <string>

namespace cobweb::web {

std::string rate_label(int position);
std::string start_label(int position);

}  // namespace cobweb::web
