#pragma once
// The time series as a CSV table, one row per step from n = 0.
//
// Numbers never depend on the locale: each value is the shortest text that reads back as the
// same double ("-inf" for the value where an orbit ran away, "inf" and "nan" for a distance
// from it). Without a second start the columns x_offset and distance stay empty.

#include <string>

#include "time_series/time_series.h"

namespace cobweb {

// "n,x,x_offset,distance\n"
std::string time_series_table_header();

// The header and every row. Example: w = 1 from x0 = 0.5 with N = 1 and D = 0.25 gives
// "n,x,x_offset,distance\n0,0.5,0.75,0.25\n1,0.75,0.9375,0.1875\n"; without D the rows are
// "0,0.5,,\n1,0.75,,\n".
std::string time_series_table(const TimeSeries& series);

}  // namespace cobweb
