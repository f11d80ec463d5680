#pragma once
// A picture as palette numbers: its colours numbered in the order the rows first show them,
// and each pixel's number, as a palette PNG holds them. The orbit diagram's greys are some
// dozens of colours, so its picture becomes a third of the data to deflate.

#include <QByteArray>
#include <cstdint>
#include <optional>

namespace cobweb {

struct PalettePixels {
    QByteArray palette;  // red, green, blue of each colour, at most 256 of them
    QByteArray rows;     // a filter-type byte (0, none), then each pixel's number, row by row
};

// `width` x `height` pixels (each at least 1), row-major, each 0xAARRGGBB with the alpha byte
// ignored; nothing when they have more than 256 colours. Rows from `split_row` on are numbered
// on a thread of their own at the same time as those above, and their numbers joined after, so
// the result is that of one pass from the top whatever `split_row` (`height`: no split).
// Example: a 2 x 1 picture of 0xFF0000FF and 0xFFFF0000 gives the palette 00 00 FF FF 00 00
// and the rows 00 00 01.
std::optional<PalettePixels> palette_pixels(int width, int height, const std::uint32_t* pixels,
                                            int split_row);

}  // namespace cobweb
