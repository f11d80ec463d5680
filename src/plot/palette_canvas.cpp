/*
 * Draws on one palette picture by writing colour numbers straight into its pixel vector. Fills and
 * column spans cut their bounds to the picture before the loop, a single point is tested on its
 * own, and lines leave the clipping to line_run. The frame is put together from lines and column
 * spans.
 */
#include "plot/palette_canvas.h"

#include <algorithm>

#include "plot/line_pixels.h"

namespace cobweb {

PaletteCanvas::PaletteCanvas(int width, int height, std::uint8_t background)
    : image_(filled_palette_image(width, height, background)) {}

// Does not check its arguments: x and y must lie inside the picture.
std::uint8_t PaletteCanvas::pixel(int x, int y) const {
    return image_.pixels[image_.index(x, y)];
}

void PaletteCanvas::set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < image_.width && y < image_.height) {
        image_.pixels[image_.index(x, y)] = colour;
    }
}

void PaletteCanvas::fill(const PixelRect& rect, std::uint8_t colour) {
    const int x0 = std::max(rect.left, 0);
    const int x1 = std::min(rect.left + rect.width, image_.width);
    const int y0 = std::max(rect.top, 0);
    const int y1 = std::min(rect.top + rect.height, image_.height);
    for (int y = y0; y < y1; ++y) {
        const auto row = image_.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image_.width;
        // With left -5 and width 3, x0 is 0 and x1 is -2; taking the larger gives std::fill an
        // empty range, not a reversed one.
        std::fill(row + x0, row + std::max(x0, x1), colour);
    }
}

void PaletteCanvas::column_span(int x, int y0, int y1, std::uint8_t colour) {
    if (x < 0 || x >= image_.width) {
        return;
    }
    const int first = std::max(std::min(y0, y1), 0);
    const int last = std::min(std::max(y0, y1), image_.height - 1);
    for (int y = first; y <= last; ++y) {
        image_.pixels[image_.index(x, y)] = colour;
    }
}

void PaletteCanvas::line(int x0, int y0, int x1, int y1, std::uint8_t colour) {
    const LineRun run = line_run(image_.width, image_.height, x0, y0, x1, y1, LineEnd::included);
    draw_line_run(image_.pixels.data(), run, colour);
}

void PaletteCanvas::frame(const PixelRect& rect, std::uint8_t colour) {
    // For left 2 and width 3 the columns inside are 2..4, so the outline stands on 1 and 5.
    const int left = rect.left - 1;
    const int right = rect.left + rect.width;
    const int top = rect.top - 1;
    const int bottom = rect.top + rect.height;
    line(left, top, right, top, colour);
    line(left, bottom, right, bottom, colour);
    column_span(left, top, bottom, colour);
    column_span(right, top, bottom, colour);
}

}  // namespace cobweb
