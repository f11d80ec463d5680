#pragma once
// The orbit diagram as pixels: one image column per computed column, the values' x range
// spread over the rows. The window and the command line show these same pixels.

#include <cstdint>
#include <vector>

#include "orbit/orbit.h"

namespace cobweb {

struct DiagramImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major from the top row, 0xFFRRGGBB
};

// The default x range: every bounded orbit of the map with 0 <= w <= 3 stays at or below
// (1 + w)^2 / (4w) <= 4/3, and 0 is its lower end.
inline constexpr double default_x_low = 0.0;
inline constexpr double default_x_high = 4.0 / 3.0;

// Whether `height` rows over x_low .. x_high each hold at least one double (see orbit_row):
// false when the range is too narrow for double's resolution. Throws std::invalid_argument
// unless 0 <= x_low < x_high are finite and height >= 1.
// Example: rows_resolvable(1, 1 + 0x1p-50, 8) is true, with 16 rows it is false.
bool rows_resolvable(double x_low, double x_high, int height);

// The picture: white background; each value of a column darkens the pixel it falls in, by
// the fraction of the column's values in that pixel on a log scale, so that a single value
// is clearly visible and a fixed point is black. Diverging columns are tinted light red.
// Same argument checks as rows_resolvable; width is columns.size().
DiagramImage render_orbit_diagram(const std::vector<Orbit>& columns, double x_low, double x_high,
                                  int height);

}  // namespace cobweb
