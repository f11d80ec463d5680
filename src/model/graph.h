#pragma once
// Graph sampling: the curve for the rate bar's position, its maximum and the vertical scale.

#include <string>

#include "model/plot_state.h"
#include "plot/surface.h"
#include "text/number_format.h"

namespace cobweb {

// Samples the map at x = i / 100 for i = 0..400 with w = rate_position / 200, writes all 401
// `samples` (each rounded once to double) and sets `scale_units` to Trunc(maximum) + 1, where
// the maximum starts at 0.0. Returns the maximum in the fixed form with 4 significant digits
// and 3 decimals: the caption the graph button shows. It does not touch `stored_w`.
// Example: rate position 28 (w = 0.14) gives samples[400] = 2.32, scale_units 3, "2.320".
// The caption is written in `format`.
std::string graph_command(PlotState& state, int rate_position,
                          const NumberFormat& format = NumberFormat{});

// Draws the graph that `state` holds: the plot sequence over its samples and scale.
void plot_sequence(Surface& surface, const PlotState& state);

}  // namespace cobweb
