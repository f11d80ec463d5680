#pragma once
// The values the graph and the cobweb commands share, and the growth map itself.
//
// One PlotState lives as long as the window that owns it. The graph command fills `samples`
// and `scale_units`; the rate bar's handler sets `stored_w`, which the cobweb iterates with.

#include <array>
#include <cstdint>

namespace cobweb {

struct PlotState {
    // samples[i] is the curve's value at x = i / 100, so the table covers 0 <= x <= 4.
    std::array<double, 401> samples{};
    double stored_w = 0.0;
    // How many whole units the vertical axis spans; 0 until the first graph.
    std::int32_t scale_units = 0;
};

// x * ((1 + w) - x * w) with w = state.stored_w, with extended intermediates and one rounding
// to double at the end. For every w, growth(0) = 0 and growth(1) = 1; with w = 3,
// growth(2) = -4.
double growth(const PlotState& state, double x);

// The same map for any rate: growth(state, x) is growth(state.stored_w, x). Computations that
// iterate many rates (the orbit diagram) call this one, or GrowthMap (growth_map.h) to iterate
// one rate faster; all of them share every rounding.
double growth(double w, double x);

// Scroll-bar positions to model values: rate position 1 gives w = 0.005, start position 57
// gives x0 = 0.57 (the double nearest to it).
double rate_from_position(int position);
double start_from_position(int position);

}  // namespace cobweb
