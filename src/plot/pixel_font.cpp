/*
 * Measures and draws UTF-8 text with a built-in table of bitmap glyphs. Both text functions walk
 * the bytes and count one character for each byte that does not continue another, so the measured
 * width and the drawn advance agree. For each such byte the drawing looks up seven rows of bits,
 * falling back to a box, and paints every set bit as a filled square on the canvas, which does the
 * clipping.
 */
#include "plot/pixel_font.h"

#include <algorithm>
#include <array>

namespace cobweb {
namespace {

// Seven rows from the top, each five bits with the leftmost pixel in bit 4.
using GlyphRows = std::array<std::uint8_t, glyph_height>;

struct Glyph {
    char character;
    GlyphRows rows;
};

// Searched from the front by character, so the order of entries affects only the search time. An
// entry holds one char, so only characters of a single UTF-8 byte can be found here.
constexpr Glyph glyphs[] = {
    {' ', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'0', {0b01110, 0b10001, 0b10011, 0b10101, 0b11001, 0b10001, 0b01110}},
    {'1', {0b00100, 0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'2', {0b01110, 0b10001, 0b00001, 0b00010, 0b00100, 0b01000, 0b11111}},
    {'3', {0b11111, 0b00010, 0b00100, 0b00010, 0b00001, 0b10001, 0b01110}},
    {'4', {0b00010, 0b00110, 0b01010, 0b10010, 0b11111, 0b00010, 0b00010}},
    {'5', {0b11111, 0b10000, 0b11110, 0b00001, 0b00001, 0b10001, 0b01110}},
    {'6', {0b00110, 0b01000, 0b10000, 0b11110, 0b10001, 0b10001, 0b01110}},
    {'7', {0b11111, 0b00001, 0b00010, 0b00100, 0b01000, 0b01000, 0b01000}},
    {'8', {0b01110, 0b10001, 0b10001, 0b01110, 0b10001, 0b10001, 0b01110}},
    {'9', {0b01110, 0b10001, 0b10001, 0b01111, 0b00001, 0b00010, 0b01100}},
    {'.', {0b00000, 0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b01100}},
    {',', {0b00000, 0b00000, 0b00000, 0b00000, 0b01100, 0b00100, 0b01000}},
    {'-', {0b00000, 0b00000, 0b00000, 0b11111, 0b00000, 0b00000, 0b00000}},
    {'+', {0b00000, 0b00100, 0b00100, 0b11111, 0b00100, 0b00100, 0b00000}},
    {'=', {0b00000, 0b00000, 0b11111, 0b00000, 0b11111, 0b00000, 0b00000}},
    {'\'', {0b00100, 0b00100, 0b01000, 0b00000, 0b00000, 0b00000, 0b00000}},
    {'|', {0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100}},
    {'E', {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111}},
    {'a', {0b00000, 0b00000, 0b01110, 0b00001, 0b01111, 0b10001, 0b01111}},
    {'b', {0b10000, 0b10000, 0b10110, 0b11001, 0b10001, 0b10001, 0b11110}},
    {'c', {0b00000, 0b00000, 0b01110, 0b10000, 0b10000, 0b10001, 0b01110}},
    {'d', {0b00001, 0b00001, 0b01101, 0b10011, 0b10001, 0b10001, 0b01111}},
    {'e', {0b00000, 0b00000, 0b01110, 0b10001, 0b11111, 0b10000, 0b01110}},
    {'f', {0b00110, 0b01001, 0b01000, 0b11100, 0b01000, 0b01000, 0b01000}},
    {'g', {0b00000, 0b01111, 0b10001, 0b10001, 0b01111, 0b00001, 0b01110}},
    {'h', {0b10000, 0b10000, 0b10110, 0b11001, 0b10001, 0b10001, 0b10001}},
    {'i', {0b00100, 0b00000, 0b01100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'j', {0b00010, 0b00000, 0b00110, 0b00010, 0b00010, 0b10010, 0b01100}},
    {'k', {0b10000, 0b10000, 0b10010, 0b10100, 0b11000, 0b10100, 0b10010}},
    {'l', {0b01100, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b01110}},
    {'m', {0b00000, 0b00000, 0b11010, 0b10101, 0b10101, 0b10001, 0b10001}},
    {'n', {0b00000, 0b00000, 0b10110, 0b11001, 0b10001, 0b10001, 0b10001}},
    {'o', {0b00000, 0b00000, 0b01110, 0b10001, 0b10001, 0b10001, 0b01110}},
    {'p', {0b00000, 0b00000, 0b11110, 0b10001, 0b11110, 0b10000, 0b10000}},
    {'q', {0b00000, 0b00000, 0b01101, 0b10011, 0b01111, 0b00001, 0b00001}},
    {'r', {0b00000, 0b00000, 0b10110, 0b11001, 0b10000, 0b10000, 0b10000}},
    {'s', {0b00000, 0b00000, 0b01110, 0b10000, 0b01110, 0b00001, 0b11110}},
    {'t', {0b01000, 0b01000, 0b11100, 0b01000, 0b01000, 0b01001, 0b00110}},
    {'u', {0b00000, 0b00000, 0b10001, 0b10001, 0b10001, 0b10011, 0b01101}},
    {'v', {0b00000, 0b00000, 0b10001, 0b10001, 0b10001, 0b01010, 0b00100}},
    {'w', {0b00000, 0b00000, 0b10001, 0b10001, 0b10101, 0b10101, 0b01010}},
    {'x', {0b00000, 0b00000, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001}},
    {'y', {0b00000, 0b00000, 0b10001, 0b10001, 0b01111, 0b00001, 0b01110}},
    {'z', {0b00000, 0b00000, 0b11111, 0b00010, 0b00100, 0b01000, 0b11111}},
};

constexpr GlyphRows missing_glyph = {0b11111, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b11111};

// Bytes that continue a UTF-8 character; every other byte starts one.
bool continues_character(char byte) {
    // The top two bits of a continuing byte are 10. Example: the two bytes C3 A9 are one
    // character, since C3 & C0 is C0 (a start) and A9 & C0 is 80. The cast keeps the sign of a
    // plain char out of the test.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// `start` must be the index of a character's first byte. The returned reference is to a constant
// table, so it stays valid after the call.
const GlyphRows& rows_of(std::string_view text, std::size_t start) {
    // The end of the text is tested first, so the byte after the last one is never read. A first
    // byte followed by a continuing byte belongs to a longer character and skips the search.
    const bool single_byte = start + 1 == text.size() || !continues_character(text[start + 1]);
    if (single_byte) {
        for (const Glyph& glyph : glyphs) {
            if (glyph.character == text[start]) {
                return glyph.rows;
            }
        }
    }
    return missing_glyph;
}

void draw_glyph(PaletteCanvas& canvas, int left, int top, const GlyphRows& rows,
                std::uint8_t colour, int scale) {
    for (int row = 0; row < glyph_height; ++row) {
        for (int column = 0; column < glyph_width; ++column) {
            // Column 0 is bit 4, so the shift runs from 4 down to 0. Example: the top row of '1',
            // 00100, has its only set bit at column 2; with scale 2 and left 10 it fills columns
            // 14 and 15.
            if ((rows[static_cast<std::size_t>(row)] >> (glyph_width - 1 - column) & 1U) != 0) {
                canvas.fill({left + column * scale, top + row * scale, scale, scale}, colour);
            }
        }
    }
}

}  // namespace

int text_width(std::string_view text, int scale) {
    const auto characters = std::count_if(text.begin(), text.end(),
                                          [](char byte) { return !continues_character(byte); });
    // Each character takes a full advance, and the gap after the last one, `scale` pixels wide, is
    // taken off: "0.5" at scale 2 is 3 * 6 * 2 - 2 = 34. Without the test for 0, empty text would
    // have the width -scale.
    return characters == 0 ? 0 : static_cast<int>(characters) * glyph_advance * scale - scale;
}

// Goes left to right on one row of text; a newline is not in the table and comes out as a box like
// any other unknown character.
void draw_text(PaletteCanvas& canvas, int left, int top, std::string_view text, std::uint8_t colour,
               int scale) {
    int x = left;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Continuing bytes neither draw nor advance, so a character of several bytes gives one box
        // and takes one place.
        if (!continues_character(text[i])) {
            draw_glyph(canvas, x, top, rows_of(text, i), colour, scale);
            x += glyph_advance * scale;
        }
    }
}

}  // namespace cobweb
