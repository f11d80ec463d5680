/*
 * Gives the diagram's window three actions: copy the picture, save it as PNG and save the table as
 * CSV. Each handler gets the diagram through finished_result(), which throws while there is none,
 * and the two save handlers pass a suggested name and ready-made bytes to save(). set_available()
 * switches the three actions together as computations start and end. The source is asked at the
 * time of the action, so no diagram is stored here.
 */
#include "diagram_window/diagram_save_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <stdexcept>

#include "diagram_window/column_text.h"
#include "diagram_window/diagram_picture.h"
#include "model/bar_scale.h"
#include "orbit/diagram_image.h"
#include "orbit/orbit_table.h"
#include "orbit/period_colours.h"
#include "output/png_file.h"
#include "widgets/save_to_file.h"
#include "widgets/window_action.h"

namespace cobweb {

namespace {

// The start bar's position the diagram was computed from, which the bar may have left since:
// a file is named after what it holds.
int start_position(const DiagramResult& result) {
    return nearest_position(start_bar_scale, result.job.start);
}

}  // namespace

DiagramPictureSettings picture_settings(const DiagramResult& result, const DiagramImage& picture) {
    const DiagramJob& job = result.job;
    // Width, height and colouring describe the picture as shown; the other settings are those of
    // the job, whatever the window's controls say by now.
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
    std::string table = orbit_table_header();
    for (const Orbit& orbit : result.columns) {
        table += orbit_table_row(orbit);
    }
    return QByteArray::fromStdString(table);
}

// `window` is the Qt parent and deletes this object. The actions are added in the body, once
// report_ is set, because add_action() hands report_ on to each of them.
DiagramSaveActions::DiagramSaveActions(QWidget& window, QWidget& menu_owner, Source source,
                                       ErrorReporter report)
    : QObject(&window),
      source_(std::move(source)),
      report_(std::move(report)),
      choose_file_(save_dialog_over(&window)) {
    add_action(window, menu_owner, "copy_diagram", QStringLiteral("Copy Picture"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &DiagramSaveActions::copy_picture);
    add_action(window, menu_owner, "save_diagram", QStringLiteral("Save Picture As…"),
               QKeySequence(Qt::CTRL | Qt::Key_S), &DiagramSaveActions::save_picture);
    add_action(window, menu_owner, "save_table", QStringLiteral("Save Table As…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &DiagramSaveActions::save_table);
}

void DiagramSaveActions::add_action(QWidget& window, QWidget& menu_owner, const char* name,
                                    const QString& text, const QKeySequence& keys,
                                    void (DiagramSaveActions::*handler)()) {
    // The handler is a pointer to a member function, so one lambda serves the three actions. The
    // returned actions are kept for set_available() to switch.
    actions_.push_back(add_window_action(
        window, &menu_owner, {name, text, keys}, [this, handler] { (this->*handler)(); }, report_));
}

void DiagramSaveActions::set_available(bool available) {
    const QString why =
        available ? QString() : QStringLiteral("Available when the diagram is computed");
    for (QAction* action : actions_) {
        action->setEnabled(available);
        // The reason follows the action's own text, as in "Copy Picture: Available when the
        // diagram is computed"; once available, the tip is the bare text again.
        action->setToolTip(available ? action->text()
                                     : action->text() + QStringLiteral(": ") + why);
    }
}

const DiagramResult& DiagramSaveActions::finished_result() const {
    // The result is looked up afresh at each call; a pointer kept from an earlier call could
    // belong to a diagram that has been replaced.
    const DiagramResult* result = source_.result();
    if (result == nullptr) {
        // Saving the previous diagram under the new one's name would be a wrong file.
        throw std::runtime_error(
            "The orbit diagram is still being computed; try again when it "
            "is shown");
    }
    return *result;
}

const DiagramImage& DiagramSaveActions::shown_picture() const {
    // The picture's pointer is followed unchecked below, so the source must have a picture
    // whenever it has a result.
    finished_result();  // throws while computing
    return *source_.picture();
}

void DiagramSaveActions::copy_picture() {
    // A deep copy in plain colours: the clipboard keeps the picture after the window has moved
    // on, and applications that paste it need no colour table.
    QGuiApplication::clipboard()->setImage(
        diagram_picture(shown_picture()).convertToFormat(QImage::Format_RGB32));
}

void DiagramSaveActions::save_picture() {
    const DiagramResult& result = finished_result();
    const DiagramImage& picture = shown_picture();
    // The PNG bytes are an argument, so they are complete before save() asks for a file: what is
    // written is the diagram of the moment the action was chosen, even if the window moves on
    // meanwhile.
    save(QStringLiteral("Save Picture As…"),
         suggested_diagram_name(result.job.range.rate_low, result.job.range.rate_high,
                                start_position(result), "png"),
         QStringLiteral("PNG image (*.png)"),
         png_bytes(picture.width, picture.height, picture.pixels.data(), image_palette(picture),
                   diagram_picture_texts(picture_settings(result, picture))));
}

void DiagramSaveActions::save_table() {
    const DiagramResult& result = finished_result();
    // The name and the rows come from the same result, so the range and start in the name fit the
    // contents.
    save(QStringLiteral("Save Table As…"),
         suggested_diagram_name(result.job.range.rate_low, result.job.range.rate_high,
                                start_position(result), "csv"),
         QStringLiteral("CSV table (*.csv)"), diagram_table(result));
}

void DiagramSaveActions::save(const QString& caption, const std::string& suggested_name,
                              const QString& filter, const QByteArray& bytes) {
    // choose_file_ is the dialog over the window unless set_file_chooser() has put another chooser
    // in its place.
    save_to_chosen_file(choose_file_, {caption, QString::fromStdString(suggested_name), filter},
                        bytes, report_);
}

}  // namespace cobweb
