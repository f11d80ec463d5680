#include "plot/plot_sequence.h"

#include "plot/mapping.h"

namespace cobweb {
namespace {

void draw_axes(Surface& surface, std::int32_t scale_units) {
    surface.set_pen_color(clGreen);
    surface.move_to(10, 420);
    surface.line_to(430, 420);
    for (const std::int64_t column : {120, 220, 320, 420}) {
        surface.move_to(column, 415);
        surface.line_to(column, 425);
    }
    surface.move_to(20, 10);
    surface.line_to(20, 430);
    for (std::int32_t i = 1; i <= scale_units; ++i) {
        const std::int32_t row = 420 - (i * 400 / scale_units);
        surface.move_to(15, row);
        surface.line_to(25, row);
    }
}

void draw_diagonal(Surface& surface, std::int32_t scale_units) {
    surface.set_pen_color(clGray);
    surface.move_to(20, 420);
    // (4, 4) in model units; above the surface for 2 and 3 units, where it is clipped.
    surface.line_to(420, 420 - (1600 / scale_units));
}

void draw_curve(Surface& surface, const PlotState& state) {
    surface.set_pen_color(clRed);
    surface.move_to(20, 420);
    for (std::size_t j = 1; j < state.samples.size(); ++j) {
        surface.line_to(static_cast<std::int64_t>(j) + 20, curve_row(state, state.samples[j]));
    }
}

}  // namespace

void plot_sequence(Surface& surface, const PlotState& state) {
    surface.set_brush_color(clBlack);
    surface.fill_rect(0, 0, 440, 440);
    draw_axes(surface, state.scale_units);
    draw_diagonal(surface, state.scale_units);
    draw_curve(surface, state);
}

}  // namespace cobweb
