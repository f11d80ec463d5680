/*
 * Bounds width and height separately, so one side can shrink alone; with no primary screen the
 * size hint stands.
 */
#include "widgets/initial_size.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace cobweb {

void resize_to_fit_screen(QWidget& window) {
    const QSize wanted = window.sizeHint();
    const QScreen* screen = QGuiApplication::primaryScreen();
    window.resize(screen == nullptr ? wanted : wanted.boundedTo(screen->availableSize() * 9 / 10));
}

}  // namespace cobweb
