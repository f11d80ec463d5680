#pragma once
// The iterate curves f^K over the graph: K steps of the cobweb's growth map at each of the
// curve's sample places. Where f^K meets the diagonal lie the points of the cobweb's cycles of
// length K (and of its divisors), so that a period doubling shows as f^2's fixed points
// splitting off where f's own turns unstable.

#include <array>
#include <cstdint>
#include <optional>

#include "model/plot_state.h"
#include "plot/surface.h"

namespace cobweb {

// The iterate counts a curve can have: f^2 to f^8.
inline constexpr int iterate_curve_min = 2;
inline constexpr int iterate_curve_max = 8;

using IterateSamples = std::array<double, std::tuple_size_v<decltype(PlotState::samples)>>;

// The value of `iterations` steps of growth(w, .) from each sample place x_i = i / 100,
// i = 0..400, the place being the quotient rounded to extended and then to double, as a start
// bar's value is (so the place of i = 57 is the cobweb's x0 at start position 57). A diverging
// place ends at -infinity. Example: w = 1, two steps from x = 0.5 give 0.75 and then 0.9375.
IterateSamples iterate_samples(double w, int iterations);

// The curve's own row rule (curve_row) for an iterate's value; values beyond +-2^40, infinities
// included, are taken as +-2^40, whose row lies so far outside the surface that a stroke toward
// it leaves the same pixels as one toward the true value. With scale_units 2,
// iterate_row(2, 0.5) == 320 and iterate_row(2, -infinity) == iterate_row(2, -2^40).
// Throws EDivByZero when scale_units is 0.
std::int64_t iterate_row(std::int32_t scale_units, double value);

// Draws f^K for K = `iterations` with the state's cobweb rate (stored_w) over its scale, in
// clAqua: a move to (20, row of the value at x = 0), then a line to (20 + j, row of the value
// at x = j / 100) for j = 1..400, clipped by the surface. Needs a scale (scale_units >= 1).
void draw_iterate_curve(Surface& surface, const PlotState& state, int iterations);

// The graph that `state` holds (plot_sequence) and, when `iterations` is given, its iterate
// curve after it: what b_graph draws. Without `iterations` exactly plot_sequence.
void draw_graph(Surface& surface, const PlotState& state, std::optional<int> iterations);

}  // namespace cobweb
