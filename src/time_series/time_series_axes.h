#pragma once
// Where the time series' steps, values and distances fall in its picture: the ranges of its
// axes and the pure mappings to pixel columns and rows, which a window also uses to find the
// step under the pointer.

#include <cstdint>
#include <optional>
#include <vector>

#include "plot/palette_canvas.h"
#include "plot/row_bands.h"

namespace cobweb {

// The steps shown, first .. last (first < last, or both 0 for a series of one value).
struct StepRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    friend bool operator==(const StepRange&, const StepRange&) = default;
};

// Step n is drawn at column left + floor((2 (n - first) + 1) width / (2 count)) with
// count = last - first + 1: the middle of an equal share of the area's columns. Integer
// arithmetic only. Example: steps 0 .. 3 over 8 columns from 10 are drawn at columns 11, 13, 15
// and 17.
class StepColumns {
public:
    StepColumns(const PixelRect& area, const StepRange& steps);

    int column_of(std::int64_t step) const;
    // The step drawn nearest to column x, the earlier of two as near: where steps have columns
    // of their own it is the step drawn at x, and where they share columns, one drawn at x.
    // Example: over 8 columns from 10 for steps 0 .. 3, column 12 gives step 0 and 14 step 1.
    std::int64_t step_at(int x) const;
    // How many columns each step has, rounded down (0 when steps share columns).
    int columns_per_step() const;
    const StepRange& steps() const { return steps_; }

private:
    PixelRect area_;
    StepRange steps_;
};

// The top of the value axis, whose bottom is 0: the smallest multiple of 1/4 above every
// finite value, and at least 5/4 so that the fixed point 1 never lies on the edge.
// Example: values up to 4/3 give 1.5; values in 0 .. 1 give 1.25.
double value_axis_top(const std::vector<double>& values);

// The rows of the value axis over `area`: the exact row bands (plot/row_bands.h)
// of 0 .. top, one per row. Values below 0 (on their way to -inf) lie on the bottom row.
class ValueRows {
public:
    ValueRows(const PixelRect& area, double top);

    int row_of(double value) const;
    double top() const { return top_; }

private:
    PixelRect area_;
    double top_;
    RowBands rows_;
};

// log10 of a finite positive double, with the program's own logarithm so that every CPU gives
// the same bits. Example: log10_of(1000) is 3, log10_of(0.5) is -0.3010299956639812.
double log10_of(double value);

// The distance strip's range of log10 |x - x'|: whole numbers low < high, spanning at least
// -16 .. 0 and widened to every finite positive distance. Example: distances from 1e-12 to
// 0.8 give -16 .. 0; a distance of 3e-20 makes low -20.
struct DistanceAxis {
    double low = -16;
    double high = 0;
};
DistanceAxis distance_axis(const std::vector<double>& distances);

// The rows of log10 distances over `area`: row band k of `area.height` bands holds the
// logarithms y with low + (high - low) k / height <= y < the next band's start, counted from
// the bottom; beyond the range a value lies on the edge row.
// The line the Lyapunov exponent predicts for log10 |x_n - x'_n|: log10 of the first distance
// at n = 0, rising by lyapunov / ln 10 a step. Nothing without a second start, when the first
// distance is 0 (an offset lost in the sum x0 + D) or the exponent is not finite.
// Example: x0 = 1 at w = 0.5 with D = -0.5 starts at log10 0.5 = -0.30103 and falls by the
// same each step, as ln 0.5 / ln 10 = log10 0.5.
struct ReferenceLine {
    double start = 0;  // log10 |x_0 - x'_0|
    double slope = 0;  // a step
};
struct TimeSeries;
std::optional<ReferenceLine> reference_line(const TimeSeries& series);

class DistanceRows {
public:
    DistanceRows(const PixelRect& area, const DistanceAxis& axis);

    int row_of_log(double log10_distance) const;
    // The row of a distance > 0; +inf lies on the top row.
    int row_of(double distance) const;

private:
    PixelRect area_;
    DistanceAxis axis_;
};

}  // namespace cobweb
