/*
 * Presents rendered palette indices as an indexed QImage with one shared colour table.
 */
#include "time_series_window/series_picture.h"

#include <QList>

#include "time_series/time_series_image.h"

namespace cobweb {

QImage series_picture(const PaletteImage& image) {
    static const QList<QRgb> colour_table(time_series_palette().begin(),
                                          time_series_palette().end());
    // The rows are packed, so the stride is the width; Qt would otherwise expect 32-bit aligned
    // rows.
    QImage picture(image.pixels.data(), image.width, image.height, image.width,
                   QImage::Format_Indexed8);
    picture.setColorTable(colour_table);
    return picture;
}

}  // namespace cobweb
