#pragma once
// The orbit diagram coloured by period: every repeating column's values drawn in the colour of
// its period within rounding, so the doubling cascade (1, 2, 4, 8, 16) and the period-3 window
// (3, 6) stand out from each other and from the grey of the columns that do not repeat.
//
// The colours are the picture's own palette entries: the greys use the pixel values 0 to 153,
// so the values from first_period_pixel on are free for one entry per period class. A tinted
// picture is the grey one with each repeating column's drawn pixels replaced by its class's
// value; the grey picture and its palette stay exactly as they are.

#include <array>
#include <cstdint>
#include <vector>

#include "orbit/diagram_image.h"
#include "orbit/orbit.h"

namespace cobweb {

struct PeriodColour {
    std::int64_t period;
    std::uint32_t colour;  // 0xFFRRGGBB
};

// The periods with a colour of their own, in the legend's order: 1, 2, 4, 8, 16, 3, 6. The
// colours are a set chosen to stay apart for the common kinds of colour blindness (blue,
// vermilion, bluish green, reddish purple, sky blue, orange) and, for 6, a dark indigo: the set's
// yellow hardly shows as single pixels on white, and darkened it would read as the orange.
inline constexpr std::array<PeriodColour, 7> period_colours{{
    {1, 0xFF0072B2U},
    {2, 0xFFD55E00U},
    {4, 0xFF009E73U},
    {8, 0xFFCC79A7U},
    {16, 0xFF56B4E9U},
    {3, 0xFFE69F00U},
    {6, 0xFF332288U},
}};

// Every other period: a warm grey, apart from the pure greys of the columns that do not repeat.
inline constexpr std::uint32_t other_period_colour = 0xFF8C7B6BU;

// The pixel value of period_colours[i] is first_period_pixel + i; other periods take the one
// after the last.
inline constexpr std::uint8_t first_period_pixel = 160;

// The pixel value for a cycle of period `rounding_period` within rounding.
// Example: 1 gives 160, 6 gives 166, 5 and 32 give 167.
std::uint8_t period_pixel(std::int64_t rounding_period);

// diagram_palette() with the period colours at their pixel values.
// Example: period_palette()[161] is 0xFFD55E00 (period 2), period_palette()[153] 0xFF999999.
const std::array<std::uint32_t, 256>& period_palette();

// The palette an image's pixel values stand for.
const std::array<std::uint32_t, 256>& image_palette(const DiagramImage& image);

// Tints column `column` of a grey picture by `orbit`, the column's orbit: when it is a cycle,
// every drawn (not white) pixel becomes period_pixel(orbit.rounding_period); other columns
// stay as they are.
void tint_column_by_period(DiagramImage& image, int column, const Orbit& orbit);

// The grey picture of `columns` (one orbit per image column) tinted column by column, its
// colours by_period. Throws std::invalid_argument when the widths differ.
DiagramImage tinted_by_period(DiagramImage image, const std::vector<Orbit>& columns);

}  // namespace cobweb
