/*
 * Works out the rates the page should show next and returns them as text, or a notice when the
 * move cannot be made. A zoom and a scaling both start from the range passed in, build a new one
 * and go through checked, which refuses a range the picture could not resolve. The ranges for
 * cascade rows use the same text form but skip that check. No view is remembered here, so the page
 * must pass its current rates each time.
 */
#include "web_binding/diagram_navigation.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "cascade/row_reach.h"
#include "orbit/column_rates.h"
#include "orbit/diagram_image.h"
#include "orbit/diagram_range.h"
#include "settings/orbit_settings.h"
#include "text/round_trip_text.h"

namespace cobweb::web {
namespace {

using emscripten::val;

DiagramRange rates_range(double rate_low, double rate_high) {
    return {rate_low, rate_high, default_x_low, default_x_high};
}

std::string rates_text(const DiagramRange& range) {
    return round_trip_text(range.rate_low) + ":" + round_trip_text(range.rate_high);
}

val answer(const std::string& rates, const std::string& notice) {
    val result = val::object();
    result.set("rates", rates);
    result.set("notice", notice);
    return result;
}

// The range as the link's --rates value, or the desktop's notice when its pixels would not
// resolve it.
val checked(const DiagramRange& range, int columns, int rows) {
    if (const std::optional<std::string> reason = unresolvable_reason(range, columns, rows)) {
        return answer("", "Cannot zoom in further: " + *reason + ".");
    }
    return answer(rates_text(range), "");
}

}  // namespace

val zoomed_rates(double rate_low, double rate_high, int columns, int rows, int left_edge,
                 int right_edge) {
    // The vertical edges 0 and rows cover the full height, so the rectangle selects by rate alone.
    const std::optional<DiagramRange> zoomed = rectangle_range(
        rates_range(rate_low, rate_high), columns, rows, left_edge, right_edge, 0, rows);
    if (!zoomed) {
        return answer("", "Cannot zoom in further: the rectangle holds no two distinct doubles.");
    }
    return checked(*zoomed, columns, rows);
}

val scaled_rates(double rate_low, double rate_high, int columns, int rows, int notches,
                 double factor, double fraction) {
    const DiagramRange shown = rates_range(rate_low, rate_high);
    // A nonzero notches wins and factor is then ignored. The 0.5 anchors the scaling in the middle
    // of the x range, which the next two lines put back anyway.
    DiagramRange scaled =
        scaled_range(shown, notches != 0 ? wheel_factor(notches) : factor, fraction, 0.5);
    scaled.x_low = shown.x_low;
    scaled.x_high = shown.x_high;
    // The x bounds have to be restored before this comparison, or a change in them alone would
    // count as a new range. Both texts empty tell the page that there is nothing to do and nothing
    // to report.
    if (scaled == shown) {
        return answer("", "");
    }
    return checked(scaled, columns, rows);
}

int column_rate_position(double rate_low, double rate_high, int columns, int column) {
    try {
        return nearest_rate_position(column_rate(rate_low, rate_high, columns, column));
    } catch (const std::invalid_argument&) {
        return -1;  // no such column: nothing may be thrown into the page
    }
}

std::vector<std::string> cascade_row_rates(const Cascade& cascade) {
    // The default diagram size is used rather than the page's, so a row gives the same range
    // whatever the size of the window.
    const OrbitDiagramSettings defaults;
    std::vector<std::string> rates;
    for (std::size_t row = 0; row < cascade.rows.size(); ++row) {
        const double w = cascade.rows[row].rate.to_double();
        rates.push_back(rates_text(range_around_rate(w, row_reach(cascade, row),
                                                     defaults.diagram.columns, defaults.height)));
    }
    return rates;
}

}  // namespace cobweb::web
