#pragma once

#include <cstdint>
#include <span>

#include "plot/surface.h"

namespace cobweb {

// Draws the whole graph from the curve's `samples` (samples[j] is the value at x = j / 100,
// drawn in column 20 + j) and the vertical scale `scale_units`: black background, green axes
// with a tick at every unit, the grey diagonal y = x from (0, 0) toward (4, 4), and the red curve
// through samples[1..]. Needs scale_units >= 1, which every graph command leaves.
void plot_sequence(Surface& surface, std::span<const double> samples, std::int32_t scale_units);

}  // namespace cobweb
