#pragma once
// The picture as what leaves the program through the clipboard: an image.

#include <QImage>

#include "plot/raster_surface.h"

namespace cobweb {

// A copy of the 440 x 440 picture, pixel for pixel, as a 32-bit RGB image: exactly what the
// commands drew, independent of the screen's pixel density or of what covers the window.
QImage picture_image(const RasterSurface& picture);

}  // namespace cobweb
