#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace cobweb {
namespace {

// The start of a span of `length` moved as little as possible into [low, low + room); a span
// longer than the room starts at `low`.
int moved_into(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

QScreen* screen_for(const QRect& designed) {
    QScreen* screen = QGuiApplication::screenAt(designed.topLeft());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

}  // namespace

QRect fitted_client_rect(const QRect& designed, const QMargins& frame, const QRect& available) {
    const QRect outer = designed.marginsAdded(frame);
    const int width = std::min(outer.width(), available.width());
    const int height = std::min(outer.height(), available.height());
    const QRect fitted(moved_into(outer.left(), width, available.left(), available.width()),
                       moved_into(outer.top(), height, available.top(), available.height()),
                       width, height);
    return fitted.marginsRemoved(frame);
}

void place_on_screen(QWidget& window, const QRect& designed) {
    const QScreen* screen = screen_for(designed);
    if (screen == nullptr) {
        window.setGeometry(designed);
        return;
    }
    // Known only once the window system has framed the window; before that the frame counts
    // as nothing and the window manager keeps the title bar on the screen.
    const QMargins frame =
        window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    const QRect client = fitted_client_rect(designed, frame, screen->availableGeometry());
    window.resize(client.size());
    // A window's position is that of its frame.
    window.move(client.topLeft() - QPoint(frame.left(), frame.top()));
}

}  // namespace cobweb
