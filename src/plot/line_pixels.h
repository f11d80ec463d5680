#pragma once
// How a line becomes pixels, for every raster the core draws on: the window's 440 x 440
// picture and the palette pictures alike.
//
// The line from (x0, y0) to (x1, y1) is walked along its major axis (x when |dx| >= |dy|), one
// pixel a step; at step t the minor coordinate has moved by the integer nearest to
// rise * t / steps, a tie staying on the start's side (the midpoint rule). Clipping to the
// raster is exact: the pixels drawn are those of the unclipped walk that land inside, found
// without visiting the ones outside, so endpoints anywhere in the 64-bit range cost no more
// than endpoints inside.

#include <cstddef>
#include <cstdint>

#include "numeric/int128.h"

namespace cobweb {

// Whether the walk's last step, the end point itself, is drawn.
enum class LineEnd { excluded, included };

// The visible part of a line on a raster `width` pixels wide, row-major: `count` pixels from
// index `first`, each next one `major_stride` further, and `minor_stride` more whenever
// `error` (the midpoint decision variable) reaches 0 after adding `two_rise`, which then takes
// away `two_steps`. Example: (0, 0) to (2, 1) on a 4 x 4 raster, end included, is the pixels
// 0, 1 and 6: (0, 0), (1, 0), (2, 1).
struct LineRun {
    wide::Int128 count = 0;
    std::ptrdiff_t first = 0;
    std::ptrdiff_t major_stride = 0;
    std::ptrdiff_t minor_stride = 0;
    wide::Int128 error = 0;
    wide::Int128 two_rise = 0;
    wide::Int128 two_steps = 0;
};

// The run of the line on a width x height raster (each at least 1). A line of no length is
// its start pixel when the end is included and nothing otherwise.
LineRun line_run(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1,
                 std::int64_t y1, LineEnd end);

// Sets every pixel of `run` in `pixels` (the raster it was found for) to `value`.
template <typename Pixel>
void draw_line_run(Pixel* pixels, const LineRun& run, Pixel value) {
    std::ptrdiff_t index = run.first;
    wide::Int128 error = run.error;
    for (wide::Int128 step = 0; step < run.count; ++step) {
        pixels[index] = value;
        index += run.major_stride;
        error += run.two_rise;
        if (error >= 0) {
            index += run.minor_stride;
            error -= run.two_steps;
        }
    }
}

}  // namespace cobweb
