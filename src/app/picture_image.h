#pragma once
// The picture and the history as what leaves the program: an image, text bytes.

#include <QByteArray>
#include <QImage>
#include <QStringList>

#include "plot/raster_surface.h"

namespace cobweb {

// A copy of the 440 x 440 picture, pixel for pixel, as a 32-bit RGB image: exactly what the
// commands drew, independent of the screen's pixel density or of what covers the window.
QImage picture_image(const RasterSurface& picture);

// The history as a text file: each line in UTF-8, each ended by "\n", so {"History", "1 x: 1"}
// gives "History\n1 x: 1\n" and no lines give an empty file.
QByteArray history_text(const QStringList& lines);

}  // namespace cobweb
