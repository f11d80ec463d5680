#pragma once

#include "model/plot_state.h"
#include "plot/surface.h"

namespace cobweb {

// Draws the whole graph from `samples` and `scale_units`: black background, green axes with a
// tick at every unit, the grey diagonal y = x from (0, 0) toward (4, 4), and the red curve
// through samples[1..400]. Needs scale_units >= 1, which every graph command leaves.
void plot_sequence(Surface& surface, const PlotState& state);

}  // namespace cobweb
