#include "window/window_placement.h"

#include <QEvent>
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

QScreen* screen_at(QPoint position) {
    QScreen* screen = QGuiApplication::screenAt(position);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QRect available_area(QPoint position) {
    const QScreen* screen = screen_at(position);
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

QMargins frame_of(const QWidget& window) {
    return window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
}

void place(QWidget& window, QPoint position, QSize size) {
    const QRect available = available_area(position);
    if (available.isEmpty()) {
        window.resize(size);
        window.move(position);
        return;
    }
    // Before the window system has framed the window, the frame counts as nothing.
    const QMargins frame = frame_of(window);
    const QRect fitted = fitted_frame(QRect(position, size.grownBy(frame)), available);
    window.resize(fitted.size().shrunkBy(frame));
    // A window's position is that of its frame.
    window.move(fitted.topLeft());
}

// Places the window once more when it is shown, and once again when the window manager has
// framed it and the title bar has pushed it past the edge of the screen. A window manager
// tells the frame only after the window appeared; later moves are the user's own.
class KeepOnScreen : public QObject {
public:
    KeepOnScreen(QWidget& window, QPoint position, QSize size)
        : QObject(&window), position_(position), size_(size) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto& window = *static_cast<QWidget*>(watched);
        // Only the first time: a window restored from the task bar stays where the user put it.
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            place(window, position_, size_);
            shown_frame_ = frame_of(window);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && shown_ &&
                   window.isVisible() && frame_of(window) != shown_frame_) {
            window.removeEventFilter(this);
            if (!available_area(position_).contains(window.frameGeometry())) {
                place(window, position_, size_);
            }
            deleteLater();
        }
        return false;
    }

private:
    QPoint position_;
    QSize size_;
    bool shown_ = false;
    QMargins shown_frame_;
};

}  // namespace

QRect fitted_frame(const QRect& designed, const QRect& available) {
    const int width = std::min(designed.width(), available.width());
    const int height = std::min(designed.height(), available.height());
    return QRect(moved_into(designed.left(), width, available.left(), available.width()),
                 moved_into(designed.top(), height, available.top(), available.height()), width,
                 height);
}

void keep_on_screen(QWidget& window, QPoint position, QSize size) {
    place(window, position, size);
    new KeepOnScreen(window, position, size);
}

}  // namespace cobweb
