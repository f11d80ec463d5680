#pragma once
// The time series for the page, over all its steps or a zoom of them, and the page's zooms in n
// by the desktop window's own rules (time_series/step_zoom.h): the steps a drag across the
// picture's columns or a turn of the wheel goes to.

#include <emscripten/val.h>

namespace cobweb::web {

// {picture: {width, height, pixels}, csv, lastStep, stoppedEarly, lyapunov, steps: {first,
// last}, seriesArea: {left, top, width, height}, error, errorBox}: the command line's
// --time-series picture and --table bytes for the request, the picture over the steps
// zoom_first .. zoom_last as the desktop window shows them (all steps where zoom_first is
// negative; a zoom beyond the series is cut to it, as shown_steps says). `steps` are the steps
// shown and `seriesArea` the pixels they are drawn over, for the two functions below. The table
// is always the whole series'.
emscripten::val time_series_over(double rate, double start, double steps, double offset, int width,
                                 int height, double zoom_first, double zoom_last);

// The steps of a drag from column x0 to x1 of a picture that shows first .. last over the area
// left, top, width, height: {first, last}, or null when the drag covers fewer than two steps.
emscripten::val dragged_series_steps(int left, int top, int width, int height, double first,
                                     double last, int x0, int x1);

// The steps after `notches` turns of the wheel (positive: in) with the pointer at column x, in
// a series whose last step is last_step: {first, last}, or null when nothing changes.
emscripten::val wheeled_series_steps(int left, int top, int width, int height, double first,
                                     double last, double last_step, int x, int notches);

}  // namespace cobweb::web
