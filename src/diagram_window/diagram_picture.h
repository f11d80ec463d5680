#pragma once
// The orbit diagram's pixels as the toolkit's image.

#include <QImage>

#include "orbit/diagram_image.h"

namespace cobweb {

// An 8-bit image with the image's palette (image_palette) as its colour table, wrapping the pixels
// as they are: it must not outlive `image`, and a copy made to keep is a deep one.
QImage diagram_picture(const DiagramImage& image);

}  // namespace cobweb
