#pragma once
// The picture as a PNG file's bytes.

#include <QByteArray>
#include <cstdint>

#include "plot/raster_surface.h"

namespace cobweb {

// The 440 x 440 picture as a PNG file: 8-bit RGB without alpha, not interlaced, every row
// unfiltered, the rows deflated with zlib. Lossless, so reading the file back gives exactly
// the picture's pixels, and the same picture always gives the same bytes, whether the window
// or the command line writes it. Written here rather than through the toolkit's image writer,
// which takes several times as long for the command line's whole run.
QByteArray png_bytes(const RasterSurface& picture);

// Any picture: `width` x `height` pixels (each at least 1), row-major, each 0xAARRGGBB with the
// alpha byte ignored. The orbit diagram is written this way. A picture of at most 256 colours,
// as a diagram's shades are, becomes a palette image (colours numbered in the order the rows
// first show them): a third of the data to deflate, the same pixels read back.
QByteArray png_bytes(int width, int height, const std::uint32_t* pixels);

}  // namespace cobweb
