#pragma once
// The time series as a picture: the orbit (and a second start's) against n with labelled axes,
// the strip of log10 |x_n - x'_n| below with the line the Lyapunov exponent predicts, and the
// histogram of the visited values beside. The command line writes these pixels, and a window
// shows them as they are, with at most its own marks drawn over them on the screen.

#include <array>
#include <cstdint>

#include "plot/palette_canvas.h"
#include "text/number_format.h"
#include "time_series/time_series.h"
#include "time_series/time_series_axes.h"
#include "time_series/time_series_layout.h"

namespace cobweb {

// The colours by number; time_series_palette() gives each as 0xFFRRGGBB.
enum TimeSeriesColour : std::uint8_t {
    ts_background,    // white
    ts_ink,           // black: text and ticks
    ts_frame,         // grey
    ts_first_orbit,   // blue: x_n
    ts_second_orbit,  // orange: x'_n
    ts_distance,      // purple: log10 |x_n - x'_n|
    ts_reference,     // red: the slope of the Lyapunov exponent
    ts_histogram,     // light blue
    ts_colour_count
};
const std::array<std::uint32_t, ts_colour_count>& time_series_palette();

struct TimeSeriesPicture {
    PaletteImage image;
    TimeSeriesLayout layout;
    StepRange steps;         // the steps shown
    double value_top = 0;    // the value axis spans 0 .. value_top
    DistanceAxis distances;  // the strip's range of log10 distances
};

// All steps of the series, 0 .. last_step().
StepRange all_steps(const TimeSeries& series);

// The picture of `series` over `steps` (within 0 .. last_step(), first < last unless the
// series has a single value) at width x height pixels (each time_series_size_min ..
// time_series_size_max). The value axis runs from 0 to value_axis_top of every value, and the
// histogram counts every value, whatever the steps shown, so that zooming in on the steps
// keeps both. Numbers on the axes are written with `format`. Throws std::invalid_argument for
// steps or a size outside those bounds.
// - Each orbit is a curve through (column of n, row of x_n), joined by lines (series_curve.h);
//   the second start's is drawn first, so that it shows where it leaves the first.
// - The strip's curve breaks where the distance is 0 (no logarithm); the reference line runs
//   from log10 |x_0 - x'_0| at n = 0 with slope lyapunov / ln 10 a step, clipped to the strip,
//   where both are finite.
// - Values beyond an axis (an orbit on its way to -inf) lie on the axis' edge row.
TimeSeriesPicture render_time_series(const TimeSeries& series, const StepRange& steps, int width,
                                     int height, const NumberFormat& format);

}  // namespace cobweb
