#pragma once
// How often an orbit visits each band of values: the histogram beside the time series, which
// for a chaotic rate approaches the map's invariant density and for a cycle shows one spike a
// value.

#include <cstdint>
#include <vector>

namespace cobweb {

// counts[k] is how many of `values` lie in band k of the exact row bands of
// 0 .. top (plot/row_bands.h), k = 0 the top band; values outside 0 .. top and values that
// are not finite are not counted. Throws std::invalid_argument unless top > 0 is finite and
// bands >= 1. Example: {0, 0.5, 0.5, 1} over 0 .. 1 in 2 bands gives {3, 1}: 0.5 opens the
// upper band, and 1 lies in it too.
std::vector<std::int64_t> value_histogram(const std::vector<double>& values, double top, int bands);

}  // namespace cobweb
