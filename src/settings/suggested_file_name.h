#pragma once
// Names offered when saving, so that a saved file says what it holds. Every name is built the
// same way: what the file holds, then each setting after its letter, joined by "-", then the
// extension. Numbers in names are always written with ".", so that a name is the same on every
// system; the desktop's save dialogs and the page's downloads offer the same names.

#include <string>

#include "time_series/time_series.h"

namespace cobweb {

// The picture's name from the two bars' positions: rate position 580 and start position 50 give
// "cobweb-w2.900-x0.50.png".
std::string suggested_picture_name(int rate_position, int start_position);

// The history's name in the same form: "cobweb-w2.900-x0.50.txt".
std::string suggested_history_name(int rate_position, int start_position);

// The orbit diagram's picture or table: "orbit-diagram-w0-3-x0.50.png" for rates 0 .. 3 and
// start position 50; the rates as the shortest text that reads back as the same double, the
// start as the start bar shows it.
std::string suggested_diagram_name(double rate_low, double rate_high, int start_position,
                                   const std::string& extension);

// The time series' picture or table, its numbers as the shortest text that reads back as the
// same double, the offset only when there is one. Example: w = 2.9 from x0 = 0.5 with N = 100
// and D = 1e-12 gives "time-series-w2.9-x0.5-n100-d1e-12.png".
std::string suggested_series_name(const TimeSeriesRequest& request, const std::string& extension);

// The cascade's table measured to `depth`: "cascade-depth-14.csv".
std::string suggested_cascade_table_name(int depth);

}  // namespace cobweb
