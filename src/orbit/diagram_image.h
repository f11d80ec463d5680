#pragma once
// The orbit diagram as pixels: one image column per computed column, the values' x range
// spread over the rows. The window and the command line show these same pixels.

#include <array>
#include <cstdint>

#include "orbit/orbit.h"
#include "plot/palette_image.h"
#include "plot/row_bands.h"

namespace cobweb {

// Each pixel is one byte: the grey level itself (white 255, the greys 0 to 153) or
// diverging_pixel for the tint.
inline constexpr std::uint8_t white_pixel = 255;
inline constexpr std::uint8_t diverging_pixel = 254;

// Which colours the pixel values stand for: the greys of diagram_palette(), or the same with
// the period colours of period_palette() (orbit/period_colours.h) added.
enum class DiagramColours { grey, by_period };

// A palette picture that knows which of the two palettes its pixels stand for.
struct DiagramImage : PaletteImage {
    DiagramColours colours = DiagramColours::grey;
};

// The colour of each pixel value as 0xFFRRGGBB, indexed by the value: a grey (v, v, v) for all
// but diverging_pixel. Example: diagram_palette()[153] is 0xFF999999.
const std::array<std::uint32_t, 256>& diagram_palette();

// The default x range: where the orbits end up for 0 <= w <= 3 lies in it. Up to w = 2 that
// is the fixed point 1; beyond, cycles and chaos stay at or below the map's maximum
// (1 + w)^2 / (4w), at most 4/3 for 1/3 <= w <= 3.
inline constexpr double default_x_low = 0.0;
inline constexpr double default_x_high = 4.0 / 3.0;

// The picture, a column at a time, for a caller that draws each column as soon as its orbit is
// done: blank_diagram_image gives a white picture of the size, and draw_orbit_column draws
// column `column` into it, a grey pixel in every row that holds some of the column's values
// (rows as `rows` maps them, over the picture's height). The grey says what fraction f of the
// column's values the pixel holds, on a log scale: darkness 0.4 + 0.6 * t with
// t = 1 + log2(f) / 10 clamped to 0 .. 1, grey level round(255 * (1 - darkness)). So a fixed
// point is black, each value of a 2-cycle nearly so, and a pixel with a single value of a
// chaotic column still a clear grey (153). Diverging columns have no values and are tinted a
// light red (0xFFFBE4E4) from top to bottom, so they read apart from columns whose values lie
// outside the range. Columns may be drawn from several threads at once, each column by one.
// Example: the fixed point 1 drawn over RowBands(0, 1, 4) is black (pixel 0) in row 0.
DiagramImage blank_diagram_image(int width, int height);
void draw_orbit_column(DiagramImage& image, int column, const Orbit& orbit, const RowBands& rows);

}  // namespace cobweb
