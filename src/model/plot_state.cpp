#include "model/plot_state.h"

#include "model/bar_scale.h"
#include "numeric/extended.h"

namespace cobweb {

double growth(const PlotState& state, double x) {
    return growth(state.stored_w, x);
}

double growth(double rate, double x) {
    const Extended w(rate);
    const Extended ex(x);
    const Extended a = Extended(1) + w;
    const Extended b = ex * w;
    const Extended c = a - b;
    const Extended r = c * ex;
    return r.to_double();
}

double rate_from_position(int position) {
    return (Extended(position) / Extended(rate_bar_scale.positions_per_unit)).to_double();
}

double start_from_position(int position) {
    return (Extended(position) / Extended(start_bar_scale.positions_per_unit)).to_double();
}

}  // namespace cobweb
