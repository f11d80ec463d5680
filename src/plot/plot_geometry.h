#pragma once
// Where the plot lies on its square surface: the one place that knows these pixel numbers.
//
// The model's point (0, 0) is pixel (20, 420). One unit of x is 100 pixels, so the 401 curve
// samples x = i / 100 fall on the 401 columns 20..420, one per column. The vertical axis spans
// 400 pixels for however many units the graph's scale holds.

#include <cstdint>

namespace cobweb::plot_geometry {

inline constexpr int surface_size = 440;  // width and height of the picture, in pixels

inline constexpr std::int64_t origin_column = 20;  // the column of x = 0
inline constexpr std::int64_t origin_row = 420;    // the row of y = 0
inline constexpr std::int64_t pixels_per_x_unit = 100;
inline constexpr std::int64_t plot_height = 400;  // rows spanned by scale_units units of y
inline constexpr std::int64_t x_units = 4;        // the curve covers 0 <= x <= 4

// The axes reach 10 pixels beyond the origin on each side: from 10 to 430.
inline constexpr std::int64_t axis_overhang = 10;
inline constexpr std::int64_t tick_half_length = 5;

}  // namespace cobweb::plot_geometry
