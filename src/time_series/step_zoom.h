#pragma once
// Zooming in n: the steps the picture shows, chosen by a dragged span of columns or the wheel.
// Pure arithmetic over the core's StepColumns, so that the desktop window and the page zoom
// by the same rules; each keeps its own history of zooms.

#include <cstdint>
#include <optional>

#include "plot/palette_canvas.h"
#include "time_series/time_series_axes.h"

namespace cobweb {

// The steps to show of a series whose last step is `last_step`: the zoom where it lies within
// 0 .. last_step (cut to it where it reaches beyond), all steps where no zoom is set or too
// little of it is left. Example: 50 .. 80 of a series that ran away at step 60 shows 50 .. 60.
StepRange shown_steps(const std::optional<StepRange>& zoom, std::int64_t last_step);

// The steps of a drag from column x0 to x1 over the steps `columns` shows, both ends included;
// none when the drag covers fewer than two steps.
// Example: over 8 columns from 10 for steps 0 .. 3 (drawn at 11, 13, 15 and 17), columns 12 to
// 17 give steps 0 .. 3, and 12 to 16 steps 0 .. 2 (16 lies as near step 2 as step 3).
std::optional<StepRange> dragged_steps(const StepColumns& columns, int x0, int x1);

// The steps after `notches` turns of the wheel (positive: in) around step `at` of `shown`,
// within 0 .. last_step: each notch shows 4/5 of the steps (at least two), or 5/4 of them, with
// `at` at the same share of the span as before. None when nothing changes.
// Example: 0 .. 100 with one notch in around 50 gives 10 .. 90.
std::optional<StepRange> wheeled_steps(const StepRange& shown, std::int64_t last_step,
                                       std::int64_t at, int notches);

// The same for a pointer anywhere over the picture: a column beside the series' area `series`
// counts as its nearest edge, so a drag may start or end past the frame and the wheel turns
// around the step nearest to the pointer.
// Example: over `series` 8 columns from 10 showing steps 0 .. 3, a drag from column 0 to 12
// gives none (only step 0), and one from 0 to 99 all four steps.
std::int64_t step_nearest(const PixelRect& series, const StepRange& shown, int x);
std::optional<StepRange> dragged_steps(const PixelRect& series, const StepRange& shown, int x0,
                                       int x1);
std::optional<StepRange> wheeled_steps_at(const PixelRect& series, const StepRange& shown,
                                          std::int64_t last_step, int x, int notches);

}  // namespace cobweb
