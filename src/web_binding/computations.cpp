/*
 * Runs the diagram and cascade computations to their end inside one call and packs the outcome
 * into JavaScript values. A diagram band is gathered column by column into local images, rows and
 * exponents, and copied out only after the last column. Its pixels are colour numbers, so the page
 * needs the palettes exported here to show them. The two computations go through guarded, which
 * turns an exception into error text on the returned object, while the palettes and the legend are
 * plain conversions of constant tables.
 */
#include "web_binding/computations.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "cascade/cascade.h"
#include "cascade/cascade_table.h"
#include "orbit/diagram.h"
#include "orbit/diagram_image.h"
#include "orbit/orbit_table.h"
#include "orbit/period_colours.h"
#include "plot/row_bands.h"
#include "web_binding/diagram_navigation.h"
#include "web_binding/js_values.h"

namespace cobweb::web {

using emscripten::val;

val diagram_band(double rate_low, double rate_high, double start, double steps, int columns,
                 int height, int first, int count) {
    return guarded([&](val& result) {
        // JavaScript passes the step count as a double; the cast drops any fraction and is exact
        // for whole numbers up to 2^53.
        const DiagramRequest request{.rate_low = rate_low,
                                     .rate_high = rate_high,
                                     .start = start,
                                     .steps = static_cast<std::int64_t>(steps),
                                     .columns = columns};
        const RowBands rows(default_x_low, default_x_high, height);
        DiagramImage band = blank_diagram_image(count, height);
        DiagramImage by_period = blank_diagram_image(count, height);
        std::vector<std::string> table_rows(static_cast<std::size_t>(count));
        // The exact exponents for the strip under the picture; the table's have six decimals.
        std::vector<double> exponents(static_cast<std::size_t>(count), std::nan(""));
        // The sink receives column numbers of the whole diagram, while the images and vectors hold
        // only this band, so each index is taken relative to first: with first 200, column 203
        // fills slot 3.
        const ColumnSink draw_and_list = [&](int column, Orbit&& orbit) {
            draw_orbit_column(band, column - first, orbit, rows);
            draw_orbit_column(by_period, column - first, orbit, rows);
            tint_column_by_period(by_period, column - first, orbit);
            table_rows[static_cast<std::size_t>(column - first)] = orbit_table_row(orbit);
            // A column that shows no values keeps the NaN its slot was created with, which
            // exponent_strip later reads as a column without an exponent.
            if (orbit.shows_values) {
                exponents[static_cast<std::size_t>(column - first)] = orbit.lyapunov;
            }
        };
        compute_diagram_columns(request, first, count, StopToken(), draw_and_list, nullptr, 1);
        result.set("first", first);
        result.set("count", count);
        result.set("height", height);
        result.set("pixels", byte_array(band.pixels.data(), band.pixels.size()));
        result.set("periodPixels", byte_array(by_period.pixels.data(), by_period.pixels.size()));
        result.set("rows", string_array(table_rows));
        result.set("exponents", number_array(exponents));
    });
}

namespace {

// Unpacks each colour from its high byte down as alpha, red, green, blue and writes it as red,
// green, blue, alpha: 0xFF0072B2 becomes 00 72 B2 FF. The alpha comes from the palette itself, so
// an entry without a high byte would be transparent.
val palette_rgba(const std::array<std::uint32_t, 256>& palette) {
    std::vector<std::uint8_t> rgba;
    for (const std::uint32_t colour : palette) {
        rgba.push_back(static_cast<std::uint8_t>(colour >> 16));
        rgba.push_back(static_cast<std::uint8_t>(colour >> 8));
        rgba.push_back(static_cast<std::uint8_t>(colour));
        rgba.push_back(static_cast<std::uint8_t>(colour >> 24));
    }
    return byte_array(rgba.data(), rgba.size());
}

}  // namespace

val diagram_palette_rgba() {
    return palette_rgba(diagram_palette());
}

val period_palette_rgba() {
    return palette_rgba(period_palette());
}

val period_legend() {
    val legend = val::array();
    for (const PeriodColour& entry : period_colours) {
        val item = val::object();
        item.set("text", std::to_string(entry.period));
        item.set("color", css_colour(entry.colour));
        legend.call<void>("push", item);
    }
    // Periods without an entry of their own share this colour, so it closes the legend after the
    // listed ones.
    val other = val::object();
    other.set("text", std::string("other"));
    other.set("color", css_colour(other_period_colour));
    legend.call<void>("push", other);
    return legend;
}

std::string diagram_table_header() {
    return orbit_table_header();
}

val cascade(int depth) {
    return guarded([&](val& result) {
        const Cascade found = *compute_cascade(depth, StopToken());
        std::vector<std::string> rows;
        for (const CascadeRow& row : found.rows) {
            rows.push_back(cascade_table_row(row));
        }
        result.set("rows", string_array(rows));
        // Entry i of zooms belongs to entry i of rows, since both are built from found.rows in
        // order. Keep them parallel, as the page can match them only by index.
        result.set("zooms", string_array(cascade_row_rates(found)));
        result.set("csv", byte_array(cascade_table(found)));
        result.set("text", cascade_text(found));
        result.set("stopReason", found.stop_reason);
    });
}

}  // namespace cobweb::web
