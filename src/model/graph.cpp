#include "model/graph.h"

#include "numeric/extended.h"
#include "plot/plot_sequence.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

// ((1 + w) - (i * w) / 100) * (i / 100) with extended intermediates: the same map as growth,
// but formed from the integer i, so its roundings are its own.
double sample_at(int i, double w) {
    const Extended ew(w);
    const Extended ei(i);
    const Extended hundred(100);
    const Extended v = ((Extended(1) + ew) - (ei * ew) / hundred) * (ei / hundred);
    return v.to_double();
}

}  // namespace

std::string graph_command(PlotState& state, int rate_position, const NumberFormat& format) {
    const double w = rate_from_position(rate_position);
    double maximum = 0.0;
    for (int i = 0; i < static_cast<int>(state.samples.size()); ++i) {
        const double sample = sample_at(i, w);
        state.samples[static_cast<std::size_t>(i)] = sample;
        if (sample > maximum) {
            maximum = sample;
        }
    }
    // The maximum is at least samples[0] = 0 and at most 4 over the bar's range, so the
    // truncation always fits.
    state.scale_units =
        static_cast<std::int32_t>(Extended(maximum).trunc_to_int64().value_or(0)) + 1;
    return fixed_text(maximum, 4, 3, format);
}

void plot_sequence(Surface& surface, const PlotState& state) {
    plot_sequence(surface, state.samples, state.scale_units);
}

}  // namespace cobweb
