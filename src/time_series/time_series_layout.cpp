#include "time_series/time_series_layout.h"

#include <algorithm>

#include "plot/pixel_font.h"

namespace cobweb {
namespace {

// A glyph pixel grows by one for every this many pixels of the smaller side: so that a large
// window's text stays readable beside its picture.
constexpr int pixels_per_text_scale = 400;
// The smallest data area worth a histogram or a strip, in pixels.
constexpr int least_histogram_width = 24;
constexpr int least_strip_height = 24;

// The room around and between the parts.
struct Margins {
    int left;
    int top;
    int right;
    int bottom;
    int gap;  // between two parts
};

Margins margins_for(int text_scale) {
    if (text_scale == 0) {
        return {1, 1, 1, 1, 3};  // just the frames
    }
    const int character = glyph_advance * text_scale;
    const int line = (glyph_height + 4) * text_scale;
    // Left: tick labels of up to six characters and the ticks; top: the legend; bottom: the
    // step labels; right: half of the last step label; gap: the strip's and histogram's ticks.
    return {8 * character, line + 7 * text_scale, 3 * character, line + 6 * text_scale, line};
}

}  // namespace

TimeSeriesLayout time_series_layout(int width, int height, bool with_distance_strip) {
    TimeSeriesLayout layout;
    layout.width = width;
    layout.height = height;
    if (width >= time_series_text_width_min && height >= time_series_text_height_min) {
        layout.text_scale = std::max(1, std::min(width, height) / pixels_per_text_scale);
    }
    const Margins margins = margins_for(layout.text_scale);
    PixelRect plot{margins.left, margins.top, width - margins.left - margins.right,
                   height - margins.top - margins.bottom};
    int histogram_width = plot.width / 5;
    if (histogram_width - margins.gap >= least_histogram_width) {
        layout.histogram = PixelRect{plot.right() + 1 - (histogram_width - margins.gap), plot.top,
                                     histogram_width - margins.gap, 0};
        plot.width -= histogram_width;
    }
    int series_height = plot.height;
    const int strip_height = plot.height * 3 / 10;
    if (with_distance_strip && strip_height - margins.gap >= least_strip_height) {
        series_height -= strip_height;
        layout.distance_strip = PixelRect{plot.left, plot.top + series_height + margins.gap,
                                          plot.width, strip_height - margins.gap};
    }
    layout.series = PixelRect{plot.left, plot.top, plot.width, series_height};
    if (layout.histogram) {
        layout.histogram->height = series_height;
    }
    return layout;
}

}  // namespace cobweb
