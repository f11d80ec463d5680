#pragma once
// What the commands need of a drawing surface: two colours, a current position, lines and
// rectangle fills. Coordinates are pixels with the origin at the top-left corner, x to the
// right and y downward; anything outside the surface is clipped away. Coordinates are 64-bit
// so that a stroke toward a far-off point keeps its true direction instead of wrapping.

#include <cstdint>

#include "plot/colors.h"

namespace cobweb {

class Surface {
public:
    virtual ~Surface() = default;
    virtual void set_pen_color(Color color) = 0;
    virtual void set_brush_color(Color color) = 0;
    // Fills with the brush colour; the right and bottom edges are excluded.
    virtual void fill_rect(std::int64_t left, std::int64_t top, std::int64_t right,
                           std::int64_t bottom) = 0;
    // Sets the current position; draws nothing.
    virtual void move_to(std::int64_t x, std::int64_t y) = 0;
    // Draws from the current position to (x, y) with the pen, excluding the end pixel, and
    // makes (x, y) the current position.
    virtual void line_to(std::int64_t x, std::int64_t y) = 0;
};

}  // namespace cobweb
