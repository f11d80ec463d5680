#include "window/plot_box.h"

#include <QImage>
#include <QPainter>

namespace cobweb {

PlotBox::PlotBox(const RasterSurface& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    // Every pixel is painted from the picture, so nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotBox::paintEvent(QPaintEvent* /*event*/) {
    constexpr int width = RasterSurface::width;
    constexpr int height = RasterSurface::height;
    // A view of the picture's pixels, no copy: 0xFFRRGGBB is exactly Format_RGB32.
    const QImage image(reinterpret_cast<const uchar*>(picture_.data()), width, height, width * 4,
                       QImage::Format_RGB32);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, width, height), image);
}

}  // namespace cobweb
