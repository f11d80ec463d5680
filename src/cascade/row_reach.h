#pragma once
// How far a view of one of the cascade's rates reaches each way, so that it shows the rate with
// its neighbours: three times the distance to the next rate of the row's ladder (the doubling
// rates, the superstable rates, or the period-3 window's three), the previous one's for the
// ladder's last. The orbit diagram zooms by it onto a chosen row of the table.

#include <cstddef>

#include "cascade/cascade.h"

namespace cobweb {

// Throws std::out_of_range for an index past the rows. A lone rate (a cascade of depth 1 has
// one doubling rate) reaches 0.1 each way.
// Example: w_2 = sqrt(6) = 2.4494897... at depth 12, whose next rate is w_3 = 2.5440903...,
// reaches 3 * 0.0946006... = 0.2838018... .
double row_reach(const Cascade& cascade, std::size_t index);

}  // namespace cobweb
