/*
 * Offers the shown series as a clipboard picture, a PNG file and a CSV file through three window
 * actions. Each handler fetches the result through shown_result() at the moment it is triggered
 * and keeps nothing of it afterwards. The file handlers build the name and the contents from that
 * one result, then pass both to the file dialog. The owner has to call set_available() as results
 * come and go, because nothing here watches the source.
 */
#include "time_series_window/series_save_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <stdexcept>

#include "output/png_file.h"
#include "time_series/time_series_table.h"
#include "time_series_window/series_picture.h"
#include "time_series_window/step_text.h"
#include "widgets/save_to_file.h"
#include "widgets/window_action.h"

namespace cobweb {

std::string suggested_series_name(const TimeSeriesRequest& request, const std::string& extension) {
    // The numbers in the name are written with a default-constructed format, not with one taken
    // from the user's locale.
    const NumberFormat point;
    // A rate of 2.5, a start of 0.5, 100 steps and the extension "png" give
    // "time-series-w2.5-x0.5-n100.png"; an offset of 0.25 puts "-d0.25" after "n100". Without an
    // offset that part is left out.
    std::string name = "time-series-w" + shortest_text(request.rate, point) + "-x" +
                       shortest_text(request.start, point) + "-n" + std::to_string(request.steps);
    if (request.offset != 0) {
        name += "-d" + shortest_text(request.offset, point);
    }
    return name + "." + extension;
}

SeriesSaveActions::SeriesSaveActions(QWidget& window, QWidget& menu_owner, Source source,
                                     ErrorReporter report)
    : QObject(&window),
      source_(std::move(source)),
      report_(std::move(report)),
      choose_file_(save_dialog_over(&window)) {
    // Pairs each action's name, text and key with its member function, so that one loop can
    // register them all.
    const struct {
        ActionEntry entry;
        void (SeriesSaveActions::*handler)();
    } actions[] = {
        {{"copy_series", QStringLiteral("Copy Picture"),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
         &SeriesSaveActions::copy_picture},
        {{"save_series", QStringLiteral("Save Picture As…"), QKeySequence(Qt::CTRL | Qt::Key_S)},
         &SeriesSaveActions::save_picture},
        {{"save_series_table", QStringLiteral("Save Table As…"),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
         &SeriesSaveActions::save_table},
    };
    for (const auto& [entry, handler] : actions) {
        // `handler = handler` copies the member pointer into the closure, because the table is a
        // local of the constructor and is gone by the time an action is triggered.
        actions_.push_back(add_window_action(
            window, &menu_owner, entry, [this, handler = handler] { (this->*handler)(); },
            report_));
    }
}

void SeriesSaveActions::set_available(bool available) {
    for (QAction* action : actions_) {
        action->setEnabled(available);
        // The tool tip is rebuilt from the action's text on each call, so repeated calls don't
        // pile up suffixes.
        action->setToolTip(available
                               ? action->text()
                               : action->text() + QStringLiteral(": available when the time series "
                                                                 "is computed"));
    }
}

// Turns a null from the source into an exception, so that the three handlers need no test of their
// own. The reference points at the source's object, so use it within the handler and don't store
// it.
const SeriesResult& SeriesSaveActions::shown_result() const {
    const SeriesResult* result = source_();
    if (result == nullptr) {
        // Saving the previous series under the new one's name would be a wrong file.
        throw std::runtime_error(
            "The time series is still being computed; try again when it is shown");
    }
    return *result;
}

void SeriesSaveActions::copy_picture() {
    // A deep copy in plain colours: the clipboard keeps the picture after the window has moved
    // on, and applications that paste it need no colour table.
    QGuiApplication::clipboard()->setImage(
        series_picture(shown_result().picture.image).convertToFormat(QImage::Format_RGB32));
}

void SeriesSaveActions::save_picture() {
    const SeriesResult& result = shown_result();
    const PaletteImage& image = result.picture.image;
    // The PNG is encoded as an argument, so before the dialog opens: the file holds the picture as
    // it was when the command was given, even if another result replaces it while the user chooses
    // a name.
    save_to_chosen_file(
        choose_file_,
        {QStringLiteral("Save Picture As…"),
         QString::fromStdString(suggested_series_name(result.job.request, "png")),
         QStringLiteral("PNG image (*.png)")},
        png_bytes(image.width, image.height, image.pixels.data(), time_series_palette(),
                  series_picture_texts(*result.series, result.picture)),
        report_);
}

void SeriesSaveActions::save_table() {
    const SeriesResult& result = shown_result();
    // As with the picture, the name and the CSV bytes are complete before the dialog opens and
    // come from the same result.
    save_to_chosen_file(choose_file_,
                        {QStringLiteral("Save Table As…"),
                         QString::fromStdString(suggested_series_name(result.job.request, "csv")),
                         QStringLiteral("CSV table (*.csv)")},
                        QByteArray::fromStdString(time_series_table(*result.series)), report_);
}

}  // namespace cobweb
