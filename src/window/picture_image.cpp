#include "window/picture_image.h"

namespace cobweb {

QImage picture_image(const RasterSurface& picture) {
    constexpr int width = RasterSurface::width;
    constexpr int height = RasterSurface::height;
    // 0xFFRRGGBB per pixel is exactly Format_RGB32; copy() detaches the image from the
    // picture, which the next command overwrites.
    const QImage view(reinterpret_cast<const uchar*>(picture.data()), width, height, width * 4,
                      QImage::Format_RGB32);
    return view.copy();
}

}  // namespace cobweb
