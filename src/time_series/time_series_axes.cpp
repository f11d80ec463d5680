/*
 * Turns steps into columns and values or distances into rows, and picks the axis ranges that those
 * mappings use. StepColumns finds a step from a column by searching its own forward mapping, so
 * the two directions agree. ValueRows and DistanceRows put what lies beyond their range on an edge
 * row instead of outside the area. The distance range, the distance rows and the reference line
 * all use base-10 logarithms built on the same ln 10.
 */
#include "time_series/time_series_axes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/extended.h"
#include "numeric/natural_log.h"
#include "time_series/time_series.h"

namespace cobweb {
namespace {

constexpr double least_value_top = 1.25;

// At least 1 when first <= last, the range 0 .. 0 included, so it can serve as a divisor.
std::int64_t step_count(const StepRange& steps) {
    return steps.last - steps.first + 1;
}

const Extended& ln_10() {
    static const Extended value = natural_log(10, 0);
    return value;
}

}  // namespace

StepColumns::StepColumns(const PixelRect& area, const StepRange& steps)
    : area_(area), steps_(steps) {}

int StepColumns::column_of(std::int64_t step) const {
    // At most a million steps and 8000 columns: the products fit easily.
    const std::int64_t twice_offset = 2 * (step - steps_.first) + 1;
    return area_.left + static_cast<int>(twice_offset * area_.width / (2 * step_count(steps_)));
}

std::int64_t StepColumns::step_at(int x) const {
    // The first step drawn at or right of x (columns never fall as steps rise), then whether
    // the step before it lies nearer.
    std::int64_t low = steps_.first;
    std::int64_t high = steps_.last;
    // The step sought stays within low .. high, and middle is below high, so each round shrinks
    // the range.
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (column_of(middle) < x) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // With columns 11, 13, 15 and 17, x = 16 finds step 3 first; step 2 is also one column away,
    // and <= gives it the tie. Left of all steps the result is the first step, and right of them
    // the last.
    if (low > steps_.first && x - column_of(low - 1) <= column_of(low) - x) {
        return low - 1;
    }
    return low;
}

int StepColumns::columns_per_step() const {
    return static_cast<int>(area_.width / step_count(steps_));
}

// Starts from 0, so an empty list or one with only negative or non-finite values gives the least
// top.
double value_axis_top(const std::vector<double>& values) {
    double highest = 0;
    for (const double value : values) {
        if (std::isfinite(value)) {
            highest = std::max(highest, value);
        }
    }
    // Four times a value beyond 2^1020 would overflow; such rates lie far outside the bars.
    constexpr double largest_quartered = std::numeric_limits<double>::max() / 8;
    if (highest > largest_quartered) {
        return std::numeric_limits<double>::max();
    }
    // Adding 1 after the floor keeps the top strictly above the value even on a multiple of 1/4:
    // 1.25 gives (5 + 1) / 4 = 1.5.
    return std::max(least_value_top, (std::floor(highest * 4) + 1) / 4);
}

ValueRows::ValueRows(const PixelRect& area, double top)
    : area_(area), top_(top), rows_(0, top, area.height) {}

int ValueRows::row_of(double value) const {
    const int band = rows_.row_of(value);
    if (band >= 0) {
        return area_.top + band;
    }
    return value > top_ ? area_.top : area_.bottom();
}

double log10_of(double value) {
    return (natural_log(value, 0) / ln_10()).to_double();
}

DistanceAxis distance_axis(const std::vector<double>& distances) {
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0;
    for (const double distance : distances) {
        if (distance > 0 && std::isfinite(distance)) {
            smallest = std::min(smallest, distance);
            largest = std::max(largest, distance);
        }
    }
    DistanceAxis axis;
    // Without a positive finite distance `smallest` is still infinite, so no logarithm is taken
    // and the default range stands. A largest distance of 50 has log10 1.699 and raises the high
    // end to 2.
    if (largest > 0) {
        axis.low = std::min(axis.low, std::floor(log10_of(smallest)));
        axis.high = std::max(axis.high, std::ceil(log10_of(largest)));
    }
    return axis;
}

std::optional<ReferenceLine> reference_line(const TimeSeries& series) {
    if (!series.has_offset()) {
        return std::nullopt;
    }
    const double start_distance = series.distances.front();
    // Written as a negated test so that a NaN distance is refused as well.
    if (!(start_distance > 0 && std::isfinite(start_distance) && std::isfinite(series.lyapunov))) {
        return std::nullopt;
    }
    return ReferenceLine{log10_of(start_distance),
                         (Extended(series.lyapunov) / ln_10()).to_double()};
}

DistanceRows::DistanceRows(const PixelRect& area, const DistanceAxis& axis)
    : area_(area), axis_(axis) {}

int DistanceRows::row_of_log(double log10_distance) const {
    double fraction = (log10_distance - axis_.low) / (axis_.high - axis_.low);
    if (!(fraction > 0)) {
        fraction = 0;  // also NaN, which no cast to an integer may meet
    }
    const double band = std::floor(std::min(fraction, 1.0) * area_.height);
    // The top of the range would give band `height`, one too many. At height 160 over -16 .. 0, a
    // logarithm of -8 gives band 80, and 0 gives 160, cut to 159, the top row.
    const int clamped = std::min(static_cast<int>(band), area_.height - 1);
    return area_.bottom() - clamped;
}

int DistanceRows::row_of(double distance) const {
    return std::isinf(distance) ? area_.top : row_of_log(log10_of(distance));
}

}  // namespace cobweb
