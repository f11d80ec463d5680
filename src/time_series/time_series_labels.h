#pragma once
// The time series picture's text: the ticks and numbers of its axes, the names of its parts
// and the legend of its colours, all in the core's pixel font (plot/pixel_font.h) with the numbers
// from the program's own number text.

#include "plot/palette_canvas.h"
#include "text/number_format.h"
#include "time_series/time_series.h"

namespace cobweb {

struct TimeSeriesPicture;

// Draws the labels of `picture` (whose layout has text) into `canvas`:
// - the value axis left of the series, the steps below the lowest part and "n" after them,
//   the log10 distances left of the strip, each tick at the row or column its value falls in;
// - "log10 |x - x'|" in the strip's corner and "visits" below the histogram;
// - above everything the legend: "x" in the first orbit's colour, "x'" in the second's,
//   "lyapunov" with the exponent to four decimals (in the reference line's colour where that
//   is drawn), and for an orbit that ran away "x is -inf from n = " and its last step.
void draw_labels(PaletteCanvas& canvas, const TimeSeries& series, const TimeSeriesPicture& picture,
                 const NumberFormat& format);

}  // namespace cobweb
