#include "plot/plot_sequence.h"

#include "plot/mapping.h"
#include "plot/plot_geometry.h"

namespace cobweb {
namespace {

using namespace plot_geometry;

void draw_axes(Surface& surface, std::int32_t scale_units) {
    surface.set_pen_color(clGreen);
    surface.move_to(origin_column - axis_overhang, origin_row);
    surface.line_to(origin_column + x_units * pixels_per_x_unit + axis_overhang, origin_row);
    for (std::int64_t unit = 1; unit <= x_units; ++unit) {
        const std::int64_t column = origin_column + unit * pixels_per_x_unit;
        surface.move_to(column, origin_row - tick_half_length);
        surface.line_to(column, origin_row + tick_half_length);
    }
    surface.move_to(origin_column, origin_row - plot_height - axis_overhang);
    surface.line_to(origin_column, origin_row + axis_overhang);
    for (std::int32_t i = 1; i <= scale_units; ++i) {
        // The tick's own quotient, not i times the per-unit one: with 3 units the ticks fall
        // on rows 287, 154 and 20, so the top tick meets the top of the plot.
        const std::int64_t row = origin_row - (i * plot_height / scale_units);
        surface.move_to(origin_column - tick_half_length, row);
        surface.line_to(origin_column + tick_half_length, row);
    }
}

void draw_diagonal(Surface& surface, std::int32_t scale_units) {
    surface.set_pen_color(clGray);
    surface.move_to(origin_column, origin_row);
    // Toward (4, 4) in model units; above the surface for 2 and 3 units, where it is clipped.
    surface.line_to(origin_column + x_units * pixels_per_x_unit,
                    origin_row - (x_units * plot_height / scale_units));
}

void draw_curve(Surface& surface, std::span<const double> samples, std::int32_t scale_units) {
    surface.set_pen_color(clRed);
    surface.move_to(origin_column, origin_row);
    for (std::size_t j = 1; j < samples.size(); ++j) {
        surface.line_to(origin_column + static_cast<std::int64_t>(j),
                        curve_row(scale_units, samples[j]));
    }
}

}  // namespace

void plot_sequence(Surface& surface, std::span<const double> samples, std::int32_t scale_units) {
    surface.set_brush_color(clBlack);
    surface.fill_rect(0, 0, surface_size, surface_size);
    draw_axes(surface, scale_units);
    draw_diagonal(surface, scale_units);
    draw_curve(surface, samples, scale_units);
}

}  // namespace cobweb
