#pragma once
// Reading steps in the picture: the step under the pointer, the keyboard cursor's step and the
// line that marks it. Pure arithmetic over the picture's layout, so that the desktop window and
// the page point at the same steps.

#include <cstdint>
#include <optional>

#include "time_series/time_series_axes.h"
#include "time_series/time_series_layout.h"

namespace cobweb {

// The step under pixel (x, y) of a picture laid out as `layout` that shows `shown`: the step
// drawn nearest to column x, where (x, y) lies over the series' columns and within the rows of
// the series or of the distance strip; none elsewhere (the axes, the histogram, the margins).
std::optional<std::int64_t> step_at_pixel(const TimeSeriesLayout& layout, const StepRange& shown,
                                          int x, int y);

// The keyboard cursor after a key that moves it `by` steps: the first key puts it on the first
// step shown, later ones move it and keep it within the steps shown.
std::int64_t moved_cursor(const std::optional<std::int64_t>& cursor, const StepRange& shown,
                          int by);

// The line that marks a step: its column, from the series' top row to the bottom row of the
// distance strip where there is one, else of the series.
struct StepMark {
    int column = 0;
    int top = 0;
    int bottom = 0;
};

// The mark of `step`, none when the picture does not show it.
std::optional<StepMark> step_mark(const TimeSeriesLayout& layout, const StepRange& shown,
                                  std::int64_t step);

}  // namespace cobweb
