#pragma once
// Where the time series' parts lie in a picture of a given size: the series itself, the
// distance strip below it and the histogram beside it, and whether there is room for text.

#include <optional>

#include "plot/palette_canvas.h"

namespace cobweb {

// The least picture with text: a window keeps its picture at least this large.
inline constexpr int time_series_text_width_min = 240;
inline constexpr int time_series_text_height_min = 160;

struct TimeSeriesLayout {
    int width = 0;
    int height = 0;
    // The size of a glyph pixel, or 0 when the picture is too small for text.
    int text_scale = 0;
    // The data areas, each with a frame one pixel outside it.
    PixelRect series;
    std::optional<PixelRect> distance_strip;  // only with a second start, and room for it
    std::optional<PixelRect> histogram;       // only with room for it
};

// The parts for a picture of width x height pixels (each at least 16). Text appears from
// 240 x 160 on, its glyph pixels grow by one for every 400 pixels of the smaller side; the
// histogram takes a fifth of the width beside the series, the strip three tenths of the height
// below it, each left out where its area would be too small to read. Example: 800 x 500 with a
// strip has text at scale 1, a series area 588 x 326 from (48, 18), the strip 588 x 128 from
// (48, 355) and the histogram 135 x 326 from (647, 18).
TimeSeriesLayout time_series_layout(int width, int height, bool with_distance_strip);

}  // namespace cobweb
