#pragma once
// The time series' pixels as the toolkit's image.

#include <QImage>

#include "plot/palette_canvas.h"

namespace cobweb {

// An 8-bit image with the time series' palette as its colour table, wrapping the pixels as
// they are: it must not outlive `image`, and a copy made to keep is a deep one.
QImage series_picture(const PaletteImage& image);

}  // namespace cobweb
