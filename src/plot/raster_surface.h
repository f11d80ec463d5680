#pragma once
// The 440 x 440 picture the window shows: an off-screen raster that every command draws into.

#include <cstdint>
#include <vector>

#include "plot/plot_geometry.h"
#include "plot/surface.h"

namespace cobweb {

class RasterSurface : public Surface {
public:
    static constexpr int width = plot_geometry::surface_size;
    static constexpr int height = plot_geometry::surface_size;

    explicit RasterSurface(Color background = clBtnFace);

    void set_pen_color(Color color) override;
    void set_brush_color(Color color) override;
    void fill_rect(std::int64_t left, std::int64_t top, std::int64_t right,
                   std::int64_t bottom) override;
    void move_to(std::int64_t x, std::int64_t y) override;
    void line_to(std::int64_t x, std::int64_t y) override;

    // 0xRRGGBB of one pixel; (0, 0) is the top-left corner.
    Color pixel(int x, int y) const;
    // Row-major, `width` pixels per row, each 0xFFRRGGBB (opaque), ready to be shown as a
    // 32-bit RGB image without conversion.
    const std::uint32_t* data() const { return pixels_.data(); }

private:
    std::vector<std::uint32_t> pixels_;
    Color pen_ = clBlack;
    Color brush_ = clWhite;
    std::int64_t current_x_ = 0;
    std::int64_t current_y_ = 0;
};

}  // namespace cobweb
