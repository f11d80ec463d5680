/*
 * Turns a finished diagram into what the picture actions take out: an image to copy, a PNG file
 * and a CSV table. diagram_picture_source() bundles these as functions that ask for the result and
 * the shown picture when they are called, so an action taken later gets the diagram of that
 * moment. File names come from the job stored in the result, not from the window's controls.
 */
#include "diagram_window/diagram_files.h"

#include <QImage>
#include <string>

#include "diagram_window/diagram_picture.h"
#include "model/bar_scale.h"
#include "orbit/diagram_image.h"
#include "orbit/orbit_table.h"
#include "orbit/period_colours.h"
#include "output/png_file.h"
#include "settings/suggested_file_name.h"

namespace cobweb {

namespace {

// The start bar's position the diagram was computed from, which the bar may have left since:
// a file is named after what it holds.
int start_position(const DiagramResult& result) {
    return nearest_position(start_bar_scale, result.job.start);
}

QString file_name(const DiagramResult& result, const std::string& extension) {
    return QString::fromStdString(suggested_diagram_name(
        result.job.range.rate_low, result.job.range.rate_high, start_position(result), extension));
}

}  // namespace

DiagramPictureSettings picture_settings(const DiagramResult& result, const DiagramImage& picture) {
    const DiagramJob& job = result.job;
    // The size and the colouring are those of the picture as shown; the rest is what the job was
    // computed with.
    return {.rate_low = job.range.rate_low,
            .rate_high = job.range.rate_high,
            .x_low = job.range.x_low,
            .x_high = job.range.x_high,
            .start = job.start,
            .steps = job.steps,
            .width = picture.width,
            .height = picture.height,
            .coloured_by_period = picture.colours != DiagramColours::grey};
}

QByteArray diagram_table(const DiagramResult& result) {
    // A result without columns gives the header alone.
    std::string table = orbit_table_header();
    for (const Orbit& orbit : result.columns) {
        table += orbit_table_row(orbit);
    }
    return QByteArray::fromStdString(table);
}

PictureActions::Source diagram_picture_source(std::function<const DiagramResult*()> result,
                                              std::function<const DiagramImage*()> picture) {
    // The functions that make the image and the files follow the pointers without a check, so they
    // may run only while the last function, which tests the result, returns true.
    return {
        QStringLiteral("The orbit diagram is still being computed; try again when it is shown"),
        QStringLiteral("available when the diagram is computed"),
        [picture] { return diagram_picture(*picture()).convertToFormat(QImage::Format_RGB32); },
        [result, picture]() -> OfferedFile {
            const DiagramImage& shown = *picture();
            return {file_name(*result(), "png"),
                    png_bytes(shown.width, shown.height, shown.pixels.data(), image_palette(shown),
                              diagram_picture_texts(picture_settings(*result(), shown)))};
        },
        [result]() -> OfferedFile {
            return {file_name(*result(), "csv"), diagram_table(*result())};
        },
        [result] { return result() != nullptr; },
    };
}

}  // namespace cobweb
