/*
 * Computes which rates and x values the diagram shows as the user zooms, and maps a rate back to a
 * column. The functions keep no state: each takes a range by value or reference and hands back a
 * new one. whole_map supplies the outer limits that scaled_range and range_around_rate stay
 * within, while rectangle_range stays within the range it is given. Neither rectangle_range nor
 * scaled_range tests whether its result can be drawn; unresolvable_reason answers that separately,
 * and range_around_rate consults it on each widening.
 */
#include "orbit/diagram_range.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "model/bar_scale.h"
#include "numeric/range_point.h"
#include "orbit/column_rates.h"
#include "orbit/diagram_image.h"
#include "plot/row_bands.h"

namespace cobweb {
namespace {

constexpr double whole_rate_low = 0;
constexpr double whole_rate_high = 3;
// The two factors are reciprocals (0.8 * 1.25 = 1), so a notch back undoes a notch forward, apart
// from rounding and from ranges stopped at the whole map's edge.
constexpr double wheel_zoom_in = 0.8;
constexpr double wheel_zoom_out = 1.25;

// The numerator must not be negative, since the cast to unsigned would wrap it to a huge value;
// rectangle_range clamps its edges first.
double edge(double low, double high, int numerator, int denominator) {
    return range_point(low, high, static_cast<std::uint32_t>(numerator),
                       static_cast<std::uint32_t>(denominator), RangeRounding::nearest);
}

// low .. high scaled by factor around the point `fraction` of the way through, then moved
// (not cut) to lie inside outer_low .. outer_high; at least as wide as that, it becomes that.
void scale_within(double& low, double& high, double factor, double fraction, double outer_low,
                  double outer_high) {
    const double span = high - low;
    const double new_span = span * factor;
    if (new_span >= outer_high - outer_low) {
        // Exactly the outer range, not one a rounding away from it.
        low = outer_low;
        high = outer_high;
        return;
    }
    // Placing the new low end new_span * fraction below the anchor leaves the anchor at the same
    // fraction of the new range.
    const double anchor = low + span * fraction;
    double new_low = anchor - new_span * fraction;
    double new_high = new_low + new_span;
    // Moving both ends keeps the width the factor asked for. Example: 0 .. 1 scaled by 1.25 around
    // its middle gives -0.125 .. 1.125, moved to 0 .. 1.25.
    if (new_low < outer_low) {
        new_low = outer_low;
        new_high = outer_low + new_span;
    }
    if (new_high > outer_high) {
        new_high = outer_high;
        // new_span is below the outer width here, so max only catches a subtraction that rounds to
        // just under outer_low.
        new_low = std::max(outer_low, outer_high - new_span);
    }
    low = new_low;
    high = new_high;
}

}  // namespace

DiagramRange whole_map() {
    return {whole_rate_low, whole_rate_high, default_x_low, default_x_high};
}

std::optional<DiagramRange> rectangle_range(const DiagramRange& range, int columns, int rows,
                                            int left_edge, int right_edge, int bottom_edge,
                                            int top_edge) {
    left_edge = std::clamp(left_edge, 0, columns);
    right_edge = std::clamp(right_edge, 0, columns);
    bottom_edge = std::clamp(bottom_edge, 0, rows);
    top_edge = std::clamp(top_edge, 0, rows);
    DiagramRange zoomed;
    zoomed.rate_low = edge(range.rate_low, range.rate_high, left_edge, columns);
    zoomed.rate_high = edge(range.rate_low, range.rate_high, right_edge, columns);
    zoomed.x_low = edge(range.x_low, range.x_high, bottom_edge, rows);
    zoomed.x_high = edge(range.x_low, range.x_high, top_edge, rows);
    // Edges passed in reverse order are not swapped: columns 400 .. 200 of 600 give rates 2 .. 1
    // and so no range. The negated comparisons reject NaN as well.
    if (!(zoomed.rate_low < zoomed.rate_high) || !(zoomed.x_low < zoomed.x_high)) {
        return std::nullopt;
    }
    return zoomed;
}

DiagramRange scaled_range(const DiagramRange& range, double factor, double rate_fraction,
                          double x_fraction) {
    const DiagramRange whole = whole_map();
    DiagramRange scaled = range;
    // The axes are scaled independently, so one can already fill the whole map while the other
    // still widens. Example: w 1 .. 2 with the full x range, scaled by 1.25 around the middle,
    // gives w 0.875 .. 2.125 and leaves x as it was.
    scale_within(scaled.rate_low, scaled.rate_high, factor, rate_fraction, whole.rate_low,
                 whole.rate_high);
    scale_within(scaled.x_low, scaled.x_high, factor, x_fraction, whole.x_low, whole.x_high);
    return scaled;
}

double wheel_factor(int notches) {
    double factor = 1;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        factor *= notches > 0 ? wheel_zoom_in : wheel_zoom_out;
    }
    return factor;
}

std::optional<std::string> unresolvable_reason(const DiagramRange& range, int columns, int rows) {
    // An empty or NaN range is turned away before the helper is asked about it. Rates come first,
    // so when both axes fail the reason names the columns.
    if (!(range.rate_low < range.rate_high) ||
        !columns_resolvable(range.rate_low, range.rate_high, columns)) {
        return "the rates of neighbouring columns would no longer be distinct doubles";
    }
    if (!(range.x_low < range.x_high) || !rows_resolvable(range.x_low, range.x_high, rows)) {
        return "the values of neighbouring rows would no longer be distinct doubles";
    }
    return std::nullopt;
}

std::optional<int> column_at_rate(const DiagramRange& range, int columns, double w) {
    if (!(w >= range.rate_low && w <= range.rate_high) || columns < 1) {
        return std::nullopt;
    }
    const double fraction = (w - range.rate_low) / (range.rate_high - range.rate_low);
    // At w = rate_high the fraction is 1 and the product equals columns, one past the end; the
    // clamp brings it back to the last column.
    return std::clamp(static_cast<int>(fraction * columns), 0, columns - 1);
}

DiagramRange range_around_rate(double w, double reach, int columns, int rows) {
    const DiagramRange whole = whole_map();
    DiagramRange range = whole;
    // Each widening doubles the reach; well before 64 of them it covers the whole map, which
    // any picture resolves.
    for (int widening = 0; widening < 64; ++widening) {
        range.rate_low = std::max(whole.rate_low, w - reach);
        range.rate_high = std::min(whole.rate_high, w + reach);
        // A w outside the map first gives an empty range and is widened until it reaches in: w = 5
        // with reach 0.25 ends at 1 .. 3, once the reach is 4. A reach of 0 never grows and falls
        // through to the whole map.
        if (range.rate_low < range.rate_high && !unresolvable_reason(range, columns, rows)) {
            return range;
        }
        reach *= 2;
    }
    return whole;
}

int nearest_rate_position(double w) {
    return nearest_position(rate_bar_scale, w);
}

}  // namespace cobweb
