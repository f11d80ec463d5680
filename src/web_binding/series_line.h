#pragma once
// The time series' text line for the page, in the desktop window's own words: what is shown,
// the step under the pointer or the keyboard cursor with its values, the series' facts, and
// the line that marks the step. The page holds a series' values, not the series, so the step's
// text is written from the numbers it hands back.

#include <emscripten/val.h>

#include "time_series/time_series.h"
#include "time_series/time_series_layout.h"

namespace cobweb::web {

// Adds to a time series' result what its text line needs: settingsText ("w = 2.9 (r = 3.9) and
// x0 = 0.5"), factsText (the Lyapunov exponent and the identical orbits' note, or ""), the
// values x_n, x'_n and |x_n - x'_n| as Float64Arrays (values, offsetValues, distances; the last
// two empty without a second start), and distanceStrip, the strip's pixels or null.
void add_series_line(emscripten::val& result, const TimeSeries& series,
                     const TimeSeriesLayout& layout);

// The step under pixel (x, y) of the picture `shown` (a time series' result: its steps,
// seriesArea and distanceStrip), or -1 over no step.
double series_step_at(const emscripten::val& shown, int x, int y);

// The keyboard cursor after a key that moves it `by` steps over `shown`'s steps; cursor -1
// stands for none yet, which the first key puts on the first step shown.
double moved_series_cursor(const emscripten::val& shown, double cursor, int by);

// {column, top, bottom}, the line that marks `step` in `shown`'s picture, or null when the
// picture does not show it.
emscripten::val series_step_mark(const emscripten::val& shown, double step);

// "n = 3: x_n = …" and, with a second start, ", x'_n = …, |x_n - x'_n| = …".
std::string series_step_text(double step, double value, bool has_offset, double offset_value,
                             double distance);

// What the line says while no step is pointed at.
std::string series_pointing_text();

}  // namespace cobweb::web
