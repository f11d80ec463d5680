#include "window/save_copy_actions.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>

#include "output/history_text.h"
#include "output/output_file.h"
#include "output/png_file.h"
#include "output/suggested_file_name.h"
#include "widgets/guarded_handler.h"
#include "window/memo_history.h"
#include "window/picture_image.h"

namespace cobweb {

SaveCopyActions::SaveCopyActions(const Window& window, ErrorReporter report)
    : QObject(&window.form), window_(window), report_(std::move(report)) {
    choose_file_ = [form = &window.form](const QString& caption, const QString& suggested_name,
                                         const QString& filter) {
        return choose_file_to_save(form, caption, suggested_name, filter);
    };
    QAction* copy =
        add_action("copy_picture", QStringLiteral("Copy Picture"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &SaveCopyActions::copy_picture);
    QAction* save = add_action("save_picture", QStringLiteral("Save Picture As…"),
                               QKeySequence(Qt::CTRL | Qt::Key_S), &SaveCopyActions::save_picture);
    save_history_ =
        add_action("save_history", QStringLiteral("Save History As…"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &SaveCopyActions::save_history);

    window.pb.addAction(copy);
    window.pb.addAction(save);
    window.pb.setContextMenuPolicy(Qt::ActionsContextMenu);
    window.m_hist.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window.m_hist, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { show_history_menu(position); });
}

QAction* SaveCopyActions::add_action(const char* name, const QString& text,
                                     const QKeySequence& keys, void (SaveCopyActions::*handler)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(keys);
    // Some platforms hide shortcuts in context menus; these menus are where the keys are told.
    action->setShortcutVisibleInContextMenu(true);
    // Added to the window itself, so the keys work wherever the focus is inside it.
    window_.form.addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { run_guarded([this, handler] { (this->*handler)(); }, report_); });
    return action;
}

void SaveCopyActions::copy_picture() {
    QGuiApplication::clipboard()->setImage(picture_image(window_.picture));
}

void SaveCopyActions::save_picture() {
    save(QStringLiteral("Save Picture As…"),
         suggested_picture_name(window_.sb_x.value(), window_.sb_startx.value()),
         QStringLiteral("PNG image (*.png)"), png_bytes(window_.picture));
}

void SaveCopyActions::save_history() {
    save(QStringLiteral("Save History As…"),
         suggested_history_name(window_.sb_x.value(), window_.sb_startx.value()),
         QStringLiteral("Text file (*.txt)"), history_text(history_lines(window_.m_hist)));
}

void SaveCopyActions::save(const QString& caption, const QString& suggested_name,
                           const QString& filter, const QByteArray& bytes) {
    const QString path = choose_file_(caption, suggested_name, filter);
    if (path.isEmpty()) {
        return;
    }
    if (std::optional<QString> error = save_file(path, bytes)) {
        report_(*error);
    }
}

void SaveCopyActions::show_history_menu(const QPoint& position) {
    const std::unique_ptr<QMenu> menu(window_.m_hist.createStandardContextMenu(position));
    menu->setObjectName(QStringLiteral("history_menu"));
    menu->addSeparator();
    menu->addAction(save_history_);
    menu->exec(window_.m_hist.viewport()->mapToGlobal(position));
}

}  // namespace cobweb
