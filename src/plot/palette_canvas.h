#pragma once
// Drawing on a palette picture with integer lines and fills: the time series is drawn this
// way, its lines by the same rule as the window's picture (plot/line_pixels.h).

#include <cstdint>
#include <utility>

#include "plot/palette_image.h"

namespace cobweb {

// A rectangle of pixels: columns left .. left + width - 1, rows top .. top + height - 1.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width - 1; }   // the last column inside
    int bottom() const { return top + height - 1; }  // the last row inside
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

class PaletteCanvas {
public:
    PaletteCanvas(int width, int height, std::uint8_t background);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    std::uint8_t pixel(int x, int y) const;

    // Each draws only what lies inside the picture.
    void set(int x, int y, std::uint8_t colour);
    void fill(const PixelRect& rect, std::uint8_t colour);
    // The pixels of one column from row y0 to row y1, both included, in either order.
    void column_span(int x, int y0, int y1, std::uint8_t colour);
    // The line from (x0, y0) to (x1, y1) as plot/line_pixels.h walks it, both ends included.
    // Example: (0, 0) to (2, 1) sets (0, 0), (1, 0), (2, 1).
    void line(int x0, int y0, int x1, int y1, std::uint8_t colour);
    // The one-pixel outline just outside `rect`.
    void frame(const PixelRect& rect, std::uint8_t colour);

    PaletteImage take() { return std::move(image_); }

private:
    PaletteImage image_;
};

}  // namespace cobweb
