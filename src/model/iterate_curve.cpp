#include "model/iterate_curve.h"

#include <algorithm>

#include "model/graph.h"
#include "model/growth_map.h"
#include "numeric/extended.h"
#include "plot/mapping.h"
#include "plot/plot_geometry.h"

namespace cobweb {
namespace {

using plot_geometry::origin_column;
using plot_geometry::pixels_per_x_unit;

// Beyond this the row is some 10^14 pixels off the surface: only the stroke's direction
// matters there, and it is the same as toward any farther value of the same sign.
constexpr double far_value = 0x1p40;

double sample_place(int i) {
    return (Extended(i) / Extended(pixels_per_x_unit)).to_double();
}

}  // namespace

IterateSamples iterate_samples(double w, int iterations) {
    const GrowthMap map(w);
    IterateSamples values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        double x = sample_place(static_cast<int>(i));
        for (int k = 0; k < iterations; ++k) {
            x = map(x);
        }
        values[i] = x;
    }
    return values;
}

std::int64_t iterate_row(std::int32_t scale_units, double value) {
    return curve_row(scale_units, std::clamp(value, -far_value, far_value));
}

void draw_iterate_curve(Surface& surface, const PlotState& state, int iterations) {
    const IterateSamples values = iterate_samples(state.stored_w, iterations);
    surface.set_pen_color(clAqua);
    surface.move_to(origin_column, iterate_row(state.scale_units, values[0]));
    for (std::size_t j = 1; j < values.size(); ++j) {
        surface.line_to(origin_column + static_cast<std::int64_t>(j),
                        iterate_row(state.scale_units, values[j]));
    }
}

void draw_graph(Surface& surface, const PlotState& state, std::optional<int> iterations) {
    plot_sequence(surface, state);
    if (iterations) {
        draw_iterate_curve(surface, state, *iterations);
    }
}

}  // namespace cobweb
