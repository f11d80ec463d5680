#include "window/plot_box.h"

#include <QAccessibleWidget>
#include <QImage>
#include <QPainter>

#include "plot/colors.h"

namespace cobweb {
namespace {

// A screen reader would otherwise pass the plot over as a nameless filler. Its name and its
// description, which says what it shows now, are the widget's accessible ones.
QAccessibleInterface* plot_box_interface(const QString&, QObject* object) {
    auto* box = dynamic_cast<PlotBox*>(object);
    return box != nullptr ? new QAccessibleWidget(box, QAccessible::Graphic) : nullptr;
}

void install_plot_box_accessible() {
    static const bool installed = [] {
        QAccessible::installFactory(plot_box_interface);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace

PlotBox::PlotBox(const RasterSurface& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    // Every pixel is painted from the picture, so nothing behind it needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    install_plot_box_accessible();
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
    if (marker_) {
        // Wide enough to be found at a glance, small enough to leave the strokes beside it seen.
        constexpr int ring_radius = 4;
        painter.setPen(QColor::fromRgb(clWhite));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(*marker_, ring_radius, ring_radius);
    }
}

void PlotBox::set_marker(std::optional<QPoint> pixel) {
    if (pixel != marker_) {
        marker_ = pixel;
        update();
    }
}

}  // namespace cobweb
