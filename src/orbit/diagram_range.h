#pragma once
// What part of the orbit diagram the window shows, and how zooming changes it. Pure geometry:
// no widgets, so each rule is tested on its own.

#include <optional>
#include <string>
#include <vector>

namespace cobweb {

// The rates the columns span and the values the rows span.
struct DiagramRange {
    double rate_low = 0;
    double rate_high = 3;
    double x_low = 0;
    double x_high = 4.0 / 3.0;

    friend bool operator==(const DiagramRange&, const DiagramRange&) = default;
};

// The whole map: w from 0 to 3, x over the core's default range 0 .. 4/3.
DiagramRange whole_map();

// The range a rectangle over a `columns` x `rows` picture stands for: the column edges
// left_edge .. right_edge (0 .. columns, from the left) and the row edges bottom_edge ..
// top_edge (0 .. rows, from the bottom). Each edge is the exact fraction of the range rounded
// to the nearest double (see numeric/range_point.h), so a rectangle over the whole picture gives
// the range itself. Nothing when the rectangle is empty after rounding.
// Example: over whole_map() with 600 x 400, columns 200 .. 400 and rows 0 .. 400 give
// w 1 .. 2 with x 0 .. 4/3.
std::optional<DiagramRange> rectangle_range(const DiagramRange& range, int columns, int rows,
                                            int left_edge, int right_edge, int bottom_edge,
                                            int top_edge);

// The range scaled by `factor` (below 1 zooms in) around the point at the fractions
// (rate_fraction, x_fraction) of the way through it, which stays where it is on screen. The
// result is kept inside the whole map; zooming out never goes beyond it.
// Example: whole_map() scaled by 0.5 around (0.5, 0.5) is w 0.75 .. 2.25, x 1/3 .. 1.
DiagramRange scaled_range(const DiagramRange& range, double factor, double rate_fraction,
                          double x_fraction);

// The factor a turn of the wheel by `notches` scales the range by: 0.8 for each notch away
// from the user (positive, zooming in), 1.25 for each towards. Example: 2 notches give 0.64.
double wheel_factor(int notches);

// Why a range cannot be drawn with `columns` x `rows` pixels, or nothing when it can: the
// neighbouring columns' rates, or the rows' values, would not be distinct doubles.
std::optional<std::string> unresolvable_reason(const DiagramRange& range, int columns, int rows);

// The column of a `columns`-wide picture of `range` whose rate is nearest to w: the one whose
// stretch of rates holds it, the last for w = rate_high. Nothing when w lies outside the rates.
// Example: over whole_map() with 800 columns, w = 2.5 gives 666 and w = 3 gives 799.
std::optional<int> column_at_rate(const DiagramRange& range, int columns, double w);

// The rates w - reach .. w + reach within the whole map's, over the whole map's x, widened
// (the reach doubled) until `columns` x `rows` pixels resolve it; the whole map when nothing
// narrower does. Example: w = 2.5, reach 0.25 gives w 2.25 .. 2.75; w = 2.9, reach 0.25 gives
// 2.65 .. 3.
DiagramRange range_around_rate(double w, double reach, int columns, int rows);

// The rate bar's position nearest to w, decided exactly by the bar's scale, within the bar.
// Example: 2.9024 gives 580, 3.1 gives 600, and 0.0024 gives 0.
int nearest_rate_position(double w);

}  // namespace cobweb
