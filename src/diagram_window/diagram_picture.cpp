/*
 * Wraps a diagram's pixels as an indexed image without copying them and picks the colour table its
 * colours ask for.
 */
#include "diagram_window/diagram_picture.h"

#include <QList>

#include "orbit/period_colours.h"

namespace cobweb {

QImage diagram_picture(const DiagramImage& image) {
    static const QList<QRgb> grey_table(diagram_palette().begin(), diagram_palette().end());
    static const QList<QRgb> period_table(period_palette().begin(), period_palette().end());
    // The fourth argument is the bytes per row: rows follow each other unpadded.
    QImage picture(image.pixels.data(), image.width, image.height, image.width,
                   QImage::Format_Indexed8);
    picture.setColorTable(image.colours == DiagramColours::by_period ? period_table : grey_table);
    return picture;
}

}  // namespace cobweb
