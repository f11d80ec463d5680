#include "model/plot_state.h"

#include "model/growth_map.h"
#include "numeric/extended.h"

namespace cobweb {

double growth(const PlotState& state, double x) {
    return growth(state.stored_w, x);
}

double growth(double rate, double x) {
    return GrowthMap(rate)(x);
}

double rate_from_position(int position) {
    return (Extended(position) / Extended(200)).to_double();
}

double start_from_position(int position) {
    return (Extended(position) / Extended(100)).to_double();
}

}  // namespace cobweb
