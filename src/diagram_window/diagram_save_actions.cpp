#include "diagram_window/diagram_save_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <stdexcept>

#include "diagram_window/column_text.h"
#include "diagram_window/diagram_picture.h"
#include "orbit/diagram_image.h"
#include "orbit/orbit_table.h"
#include "output/output_file.h"
#include "output/png_file.h"
#include "widgets/guarded_handler.h"

namespace cobweb {

QByteArray diagram_table(const DiagramResult& result) {
    std::string table = orbit_table_header();
    for (const Orbit& orbit : result.columns) {
        table += orbit_table_row(orbit);
    }
    return QByteArray::fromStdString(table);
}

DiagramSaveActions::DiagramSaveActions(QWidget& window, QWidget& menu_owner, Source source,
                                       ErrorReporter report)
    : QObject(&window), window_(window), source_(std::move(source)), report_(std::move(report)) {
    choose_file_ = [form = &window](const QString& caption, const QString& suggested_name,
                                    const QString& filter) {
        return choose_file_to_save(form, caption, suggested_name, filter);
    };
    menu_owner.addAction(add_action("copy_diagram", QStringLiteral("Copy Picture"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                    &DiagramSaveActions::copy_picture));
    menu_owner.addAction(add_action("save_diagram", QStringLiteral("Save Picture As…"),
                                    QKeySequence(Qt::CTRL | Qt::Key_S),
                                    &DiagramSaveActions::save_picture));
    menu_owner.addAction(add_action("save_table", QStringLiteral("Save Table As…"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                    &DiagramSaveActions::save_table));
}

QAction* DiagramSaveActions::add_action(const char* name, const QString& text,
                                        const QKeySequence& keys,
                                        void (DiagramSaveActions::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    action->setShortcutVisibleInContextMenu(true);
    window_.addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { run_guarded([this, handler] { (this->*handler)(); }, report_); });
    return action;
}

const DiagramResult& DiagramSaveActions::finished_result() const {
    const DiagramResult* result = source_.result();
    if (result == nullptr) {
        // Saving the previous diagram under the new one's name would be a wrong file.
        throw std::runtime_error(
            "The orbit diagram is still being computed; try again when it "
            "is shown");
    }
    return *result;
}

void DiagramSaveActions::copy_picture() {
    // A deep copy in plain colours: the clipboard keeps the picture after the window has moved
    // on, and applications that paste it need no colour table.
    QGuiApplication::clipboard()->setImage(
        diagram_picture(finished_result().image).convertToFormat(QImage::Format_RGB32));
}

void DiagramSaveActions::save_picture() {
    const DiagramResult& result = finished_result();
    save(QStringLiteral("Save Picture As…"),
         suggested_diagram_name(result.job.range.rate_low, result.job.range.rate_high,
                                source_.start_position(), "png"),
         QStringLiteral("PNG image (*.png)"),
         png_bytes(result.image.width, result.image.height, result.image.pixels.data(),
                   diagram_palette()));
}

void DiagramSaveActions::save_table() {
    const DiagramResult& result = finished_result();
    save(QStringLiteral("Save Table As…"),
         suggested_diagram_name(result.job.range.rate_low, result.job.range.rate_high,
                                source_.start_position(), "csv"),
         QStringLiteral("CSV table (*.csv)"), diagram_table(result));
}

void DiagramSaveActions::save(const QString& caption, const std::string& suggested_name,
                              const QString& filter, const QByteArray& bytes) {
    const QString path = choose_file_(caption, QString::fromStdString(suggested_name), filter);
    if (path.isEmpty()) {
        return;
    }
    if (std::optional<QString> error = save_file(path, bytes)) {
        report_(*error);
    }
}

}  // namespace cobweb
