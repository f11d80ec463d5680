#pragma once
// A picture of at most 256 colours, one byte a pixel: the number of its colour in a palette
// that the picture's maker names. The orbit diagram and the time series are held this way, a
// quarter of the memory of 32-bit colours, and are shown and written as palette pictures just
// as they are held.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace cobweb {

struct PaletteImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // row-major from the top row, each a colour's number

    // The index in `pixels` of column x, row y. Example: in a 3 x 2 picture, (1, 1) is 4.
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
};

// A width x height picture with every pixel `colour`.
inline PaletteImage filled_palette_image(int width, int height, std::uint8_t colour) {
    PaletteImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour);
    return image;
}

}  // namespace cobweb
