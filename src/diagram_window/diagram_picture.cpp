#include "diagram_window/diagram_picture.h"

#include <QList>

namespace cobweb {

QImage diagram_picture(const DiagramImage& image) {
    static const QList<QRgb> colour_table(diagram_palette().begin(), diagram_palette().end());
    QImage picture(image.pixels.data(), image.width, image.height, image.width,
                   QImage::Format_Indexed8);
    picture.setColorTable(colour_table);
    return picture;
}

}  // namespace cobweb
