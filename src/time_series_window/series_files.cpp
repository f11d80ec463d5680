/*
 * Builds the set of callbacks through which copy and save actions reach the current result: two
 * texts for the time when there is none, a picture, a PNG file, a CSV file and an availability
 * test. Each callback asks `result` anew when it runs, so it works on the result of that moment.
 * The picture and file callbacks dereference the pointer without a test, so the last callback has
 * to return true before they are called.
 */
#include "time_series_window/series_files.h"

#include <QImage>

#include "output/png_file.h"
#include "settings/suggested_file_name.h"
#include "time_series/time_series_table.h"
#include "time_series_window/series_picture.h"

namespace cobweb {

PictureActions::Source series_picture_source(std::function<const SeriesResult*()> result) {
    const auto name = [](const SeriesResult& shown, const std::string& extension) {
        return QString::fromStdString(suggested_series_name(shown.job.request, extension));
    };
    return {
        QStringLiteral("The time series is still being computed; try again when it is shown"),
        QStringLiteral("available when the time series is computed"),
        [result] {
            // The conversion allocates new pixels, so the returned image no longer depends on the
            // result that series_picture() merely wraps.
            return series_picture(result()->picture.image).convertToFormat(QImage::Format_RGB32);
        },
        [result, name]() -> OfferedFile {
            const SeriesResult& shown = *result();
            const PaletteImage& image = shown.picture.image;
            return {name(shown, "png"),
                    png_bytes(image.width, image.height, image.pixels.data(), time_series_palette(),
                              series_picture_texts(*shown.series, shown.picture))};
        },
        [result, name]() -> OfferedFile {
            const SeriesResult& shown = *result();
            return {name(shown, "csv"),
                    QByteArray::fromStdString(time_series_table(*shown.series))};
        },
        [result] { return result() != nullptr; },
    };
}

}  // namespace cobweb
