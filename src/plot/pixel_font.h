#pragma once
// Text for pictures drawn in the core: a font of 5 x 7 pixel glyphs, so that a picture's labels
// are the same pixels on every system, with no font library and no toolkit.
//
// It has the digits, the lowercase letters, "E" (of the scientific number form), and
// . , - + = ' | and the space; any other character is drawn as an empty box, so that a
// missing glyph shows. Each glyph pixel is drawn as a square of `scale` x `scale` pixels, and
// characters stand 6 * scale pixels apart.

#include <cstdint>
#include <string_view>

#include "plot/palette_canvas.h"

namespace cobweb {

inline constexpr int glyph_width = 5;
inline constexpr int glyph_height = 7;
inline constexpr int glyph_advance = 6;

// The width in pixels of `text` (UTF-8) at `scale`: no space after the last character.
// Example: text_width("0.5", 1) is 17; text_width("", 1) is 0.
int text_width(std::string_view text, int scale);

// Draws `text` (UTF-8) with its top-left corner at (left, top).
void draw_text(PaletteCanvas& canvas, int left, int top, std::string_view text, std::uint8_t colour,
               int scale);

}  // namespace cobweb
