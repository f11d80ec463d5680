/*
 * Evaluates the growth map and turns bar positions into model values, in extended arithmetic
 * rounded to double at the end.
 */
#include "model/plot_state.h"

#include "model/bar_scale.h"
#include "model/growth_map.h"
#include "numeric/extended.h"

namespace cobweb {

double growth(const PlotState& state, double x) {
    return growth(state.stored_w, x);
}

double growth(double rate, double x) {
    // Each call forms 1 + w anew; a loop at one rate can keep its own GrowthMap.
    return GrowthMap(rate)(x);
}

double rate_from_position(int position) {
    return (Extended(position) / Extended(rate_bar_scale.positions_per_unit)).to_double();
}

double start_from_position(int position) {
    return (Extended(position) / Extended(start_bar_scale.positions_per_unit)).to_double();
}

}  // namespace cobweb
