/*
 * Turns the functions a window supplies into actions with keys, and runs those functions only when
 * an action is triggered. The constructor adds an action for each function that is set, and
 * set_available later switches all of them together. Both handlers, for copying and for saving,
 * first pass refuse_unless_available, then fetch fresh content from the source and hand it to the
 * clipboard or to save_to_chosen_file.
 */
#include "widgets/picture_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QWidget>
#include <stdexcept>

#include "widgets/save_to_file.h"
#include "widgets/window_action.h"

namespace cobweb {

QString copy_picture_text() {
    return QStringLiteral("Copy Picture");
}

QString save_picture_text() {
    return QStringLiteral("Save Picture As…");
}

QString save_table_text() {
    return QStringLiteral("Save Table As…");
}

// The window is this object's parent and deletes it, so the chooser, which keeps a pointer to the
// window, does not outlive it.
PictureActions::PictureActions(QWidget& window, QWidget* menu_owner, Source source,
                               ErrorReporter report)
    : QObject(&window),
      source_(std::move(source)),
      report_(std::move(report)),
      choose_file_(save_dialog_over(&window)) {
    if (source_.picture) {
        add(window, menu_owner, "copy_picture", copy_picture_text(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copy_picture(); });
    }
    if (source_.png) {
        add(window, menu_owner, "save_picture", save_picture_text(),
            QKeySequence(Qt::CTRL | Qt::Key_S), [this] {
                save(save_picture_text(), QStringLiteral("PNG image (*.png)"), source_.png);
            });
    }
    if (source_.table) {
        add(window, menu_owner, "save_table", save_table_text(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
                save(save_table_text(), QStringLiteral("CSV table (*.csv)"), source_.table);
            });
    }
}

void PictureActions::add(QWidget& window, QWidget* menu_owner, const char* name,
                         const QString& text, const QKeySequence& keys,
                         std::function<void()> handler) {
    actions_.push_back(
        add_window_action(window, menu_owner, {name, text, keys}, std::move(handler), report_));
}

// Changes only the actions; refuse_unless_available asks source_.finished() instead, so the window
// has to keep the two in step.
void PictureActions::set_available(bool available) {
    for (QAction* action : actions_) {
        action->setEnabled(available);
        action->setToolTip(available
                               ? action->text()
                               : action->text() + QStringLiteral(": ") + source_.available_when);
    }
}

// Throws before the clipboard is touched or a file is asked for, so a refusal leaves both alone.
void PictureActions::refuse_unless_available() const {
    if (source_.finished && !source_.finished()) {
        throw std::runtime_error(source_.still_computing.toStdString());
    }
}

void PictureActions::copy_picture() {
    refuse_unless_available();
    // A deep copy in plain colours: the clipboard keeps the picture after the window has moved
    // on, and applications that paste it need no colour table.
    QGuiApplication::clipboard()->setImage(source_.picture());
}

void PictureActions::save(const QString& caption, const QString& filter,
                          const std::function<OfferedFile()>& file) {
    refuse_unless_available();
    // The bytes are made before the chooser runs, so a picture that changes while the dialog is
    // open does not alter what is saved; a cancelled save has made them too.
    const OfferedFile offered = file();
    save_to_chosen_file(choose_file_, {caption, offered.suggested_name, filter}, offered.bytes,
                        report_);
}

}  // namespace cobweb
