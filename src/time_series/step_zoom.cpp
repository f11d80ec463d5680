/*
 * Works out which steps to show from a stored zoom, a dragged span or turns of the wheel. The
 * versions that take pixels clamp the pointer to the series' area, find steps through StepColumns
 * and hand over to the versions above them. No state is kept here: an empty result says that the
 * gesture gives no new range.
 */
#include "time_series/step_zoom.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace cobweb {
namespace {

// Two steps at least: a picture needs first < last.
constexpr std::int64_t fewest_steps = 2;

}  // namespace

StepRange shown_steps(const std::optional<StepRange>& zoom, std::int64_t last_step) {
    if (!zoom) {
        return {0, last_step};
    }
    const std::int64_t first = std::max<std::int64_t>(zoom->first, 0);
    const std::int64_t last = std::min(zoom->last, last_step);
    // A zoom of 70 .. 80 on a series ending at step 60 is cut to 70 .. 60, so all steps are shown.
    if (first >= last) {
        return {0, last_step};
    }
    return {first, last};
}

std::optional<StepRange> dragged_steps(const StepColumns& columns, int x0, int x1) {
    // Ordering the columns first lets a drag run in either direction.
    const std::int64_t first = columns.step_at(std::min(x0, x1));
    const std::int64_t last = columns.step_at(std::max(x0, x1));
    if (first >= last) {
        return std::nullopt;
    }
    return StepRange{first, last};
}

std::optional<StepRange> wheeled_steps(const StepRange& shown, std::int64_t last_step,
                                       std::int64_t at, int notches) {
    // Stays a double through all notches and is rounded once at the end.
    double count = static_cast<double>(shown.last - shown.first + 1);
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        count = notches > 0 ? count * 4 / 5 : count * 5 / 4;
    }
    const std::int64_t all = last_step + 1;
    // The lower bound is itself cut to `all`, since clamp needs low <= high even for a single
    // step.
    const auto new_count =
        std::clamp(static_cast<std::int64_t>(count + 0.5), std::min(fewest_steps, all), all);
    // `at` keeps its share of the span: as many steps before it, in proportion, as before.
    const double share =
        static_cast<double>(at - shown.first) / static_cast<double>(shown.last - shown.first + 1);
    // For 0 .. 100 around 50, one notch in gives 81 steps; 50/101 of them is 40 whole steps, so
    // first is 10.
    std::int64_t first = at - static_cast<std::int64_t>(share * static_cast<double>(new_count));
    // Near an end the range is shifted, not shortened, and keeps its count.
    first = std::clamp<std::int64_t>(first, 0, all - new_count);
    const StepRange steps{first, first + new_count - 1};
    if (steps == shown || steps.first >= steps.last) {
        return std::nullopt;
    }
    return steps;
}

std::int64_t step_nearest(const PixelRect& series, const StepRange& shown, int x) {
    return StepColumns(series, shown).step_at(std::clamp(x, series.left, series.right()));
}

std::optional<StepRange> dragged_steps(const PixelRect& series, const StepRange& shown, int x0,
                                       int x1) {
    // A drag wholly beside the area collapses onto one edge column, hence one step and no range.
    const auto inside = [&series](int x) { return std::clamp(x, series.left, series.right()); };
    return dragged_steps(StepColumns(series, shown), inside(x0), inside(x1));
}

std::optional<StepRange> wheeled_steps_at(const PixelRect& series, const StepRange& shown,
                                          std::int64_t last_step, int x, int notches) {
    return wheeled_steps(shown, last_step, step_nearest(series, shown, x), notches);
}

}  // namespace cobweb
