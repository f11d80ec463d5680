#include "time_series_window/series_files.h"

#include <QImage>

#include "output/png_file.h"
#include "time_series/time_series_table.h"
#include "time_series_window/series_picture.h"
#include "time_series_window/step_text.h"

namespace cobweb {

std::string suggested_series_name(const TimeSeriesRequest& request, const std::string& extension) {
    const NumberFormat point;
    std::string name = "time-series-w" + shortest_text(request.rate, point) + "-x" +
                       shortest_text(request.start, point) + "-n" + std::to_string(request.steps);
    if (request.offset != 0) {
        name += "-d" + shortest_text(request.offset, point);
    }
    return name + "." + extension;
}

PictureActions::Source series_picture_source(std::function<const SeriesResult*()> result) {
    const auto name = [](const SeriesResult& shown, const std::string& extension) {
        return QString::fromStdString(suggested_series_name(shown.job.request, extension));
    };
    return {
        QStringLiteral("The time series is still being computed; try again when it is shown"),
        QStringLiteral("available when the time series is computed"),
        [result] {
            return series_picture(result()->picture.image).convertToFormat(QImage::Format_RGB32);
        },
        [result, name]() -> OfferedFile {
            const SeriesResult& shown = *result();
            const PaletteImage& image = shown.picture.image;
            return {name(shown, "png"), png_bytes(image.width, image.height, image.pixels.data(),
                                                  time_series_palette())};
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
