#pragma once
// The picture as a PNG file's bytes.

#include <QByteArray>
#include <cstdint>
#include <span>

#include "output/picture_texts.h"
#include "plot/raster_surface.h"

namespace cobweb {

// The 440 x 440 picture as a PNG file: 8-bit RGB without alpha, not interlaced, every row
// unfiltered, the rows deflated with zlib. Lossless, so reading the file back gives exactly
// the picture's pixels, and the same picture always gives the same bytes, whether the window
// or the command line writes it. Written here rather than through the toolkit's image writer,
// which takes several times as long for the command line's whole run. `texts` go into tEXt
// chunks before the pixels, in their order; they change no pixel.
QByteArray png_bytes(const RasterSurface& picture, const PictureTexts& texts);

// A palette picture, as the orbit diagram is held: `width` x `height` pixels (each at least 1),
// row-major, each the number of its colour in `palette` (1 to 256 colours, each 0xAARRGGBB with
// the alpha byte ignored). The pixels are deflated as they lie, with no copy of the rows.
QByteArray png_bytes(int width, int height, const std::uint8_t* pixels,
                     std::span<const std::uint32_t> palette, const PictureTexts& texts);

}  // namespace cobweb
