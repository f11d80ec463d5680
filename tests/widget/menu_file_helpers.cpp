/*
 * Turns menu actions into strings, drives a popup menu while its own event loop runs, and lowers
 * the process's file size limit for a scope. A repeating timer reads and answers the menu, and the
 * strings it collects in a captured local are returned once the sent event comes back.
 */
#include "menu_file_helpers.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <csignal>

namespace cobweb {

QString entry(const QAction& action) {
    if (action.isSeparator()) {
        return QStringLiteral("----");
    }
    if (action.shortcut().isEmpty() || !action.isShortcutVisibleInContextMenu()) {
        return action.text();
    }
    return action.text() + u'\t' + action.shortcut().toString(QKeySequence::PortableText);
}

QStringList entries(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions) {
        texts.append(entry(*action));
    }
    return texts;
}

QStringList use_context_menu(QWidget* target, const QString& choice) {
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || !seen.isEmpty()) {
            return;
        }
        seen = entries(menu->actions());
        for (QAction* action : menu->actions()) {
            if (!choice.isEmpty() && action->text() == choice) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        // A choice that matches no entry ends here too, so a wrong text closes the menu.
        menu->close();
    });
    // Started before the event is sent: a menu run by exec() holds sendEvent until it closes.
    poll.start(10);
    const QPoint middle = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, target->mapToGlobal(middle));
    QApplication::sendEvent(target, &event);
    return seen;
}

QByteArray file_bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    // The hard limit stays as it was, so the destructor can raise the soft one again.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_handler_);
}

}  // namespace cobweb
