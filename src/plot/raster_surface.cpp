/*
 * Keeps a pen, a brush, a current point and a vector of opaque 32-bit pixels. Moving sets the
 * current point; a line starts from there and leaves it at its end, so successive lines join into
 * a stroke. Colours are made opaque as they are written and lose that byte again when read.
 */
#include "plot/raster_surface.h"

#include <algorithm>

#include "plot/line_pixels.h"

namespace cobweb {
namespace {

constexpr std::uint32_t opaque(Color color) {
    return 0xFF000000u | color;
}

}  // namespace

RasterSurface::RasterSurface(Color background)
    : pixels_(static_cast<std::size_t>(width) * height, opaque(background)) {}

void RasterSurface::set_pen_color(Color color) {
    pen_ = color;
}

void RasterSurface::set_brush_color(Color color) {
    brush_ = color;
}

void RasterSurface::fill_rect(std::int64_t left, std::int64_t top, std::int64_t right,
                              std::int64_t bottom) {
    // Right and bottom are exclusive. A rectangle that is reversed or wholly outside is empty
    // after clamping and draws nothing.
    const std::int64_t x0 = std::clamp<std::int64_t>(left, 0, width);
    const std::int64_t x1 = std::clamp<std::int64_t>(right, 0, width);
    const std::int64_t y0 = std::clamp<std::int64_t>(top, 0, height);
    const std::int64_t y1 = std::clamp<std::int64_t>(bottom, 0, height);
    if (x1 <= x0 || y1 <= y0) {
        return;
    }
    for (std::int64_t y = y0; y < y1; ++y) {
        const auto row = pixels_.begin() + y * width;
        std::fill(row + x0, row + x1, opaque(brush_));
    }
}

void RasterSurface::move_to(std::int64_t x, std::int64_t y) {
    current_x_ = x;
    current_y_ = y;
}

void RasterSurface::line_to(std::int64_t x, std::int64_t y) {
    // The end pixel is left to the next line, which starts on it; a line of no length draws
    // nothing. The run must be found before the current point moves.
    const LineRun run = line_run(width, height, current_x_, current_y_, x, y, LineEnd::excluded);
    current_x_ = x;
    current_y_ = y;
    draw_line_run(pixels_.data(), run, opaque(pen_));
}

Color RasterSurface::pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)] & 0xFFFFFFu;
}

}  // namespace cobweb
