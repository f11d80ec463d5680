#include "app/window_placement.h"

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

void place(QWidget& window, QPoint position, QSize size) {
    const QScreen* screen = screen_at(position);
    if (screen == nullptr) {
        window.resize(size);
        window.move(position);
        return;
    }
    // Before the window system has framed the window, the frame counts as nothing.
    const QMargins frame =
        window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
    const QRect fitted =
        fitted_frame(QRect(position, size.grownBy(frame)), screen->availableGeometry());
    window.resize(fitted.size().shrunkBy(frame));
    // A window's position is that of its frame.
    window.move(fitted.topLeft());
}

// Places the window once more when it is first shown.
class PlaceOnFirstShow : public QObject {
public:
    PlaceOnFirstShow(QWidget& window, QPoint position, QSize size)
        : QObject(&window), position_(position), size_(size) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto& window = *static_cast<QWidget*>(watched);
            window.removeEventFilter(this);
            place(window, position_, size_);
            deleteLater();
        }
        return false;
    }

private:
    QPoint position_;
    QSize size_;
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
    new PlaceOnFirstShow(window, position, size);
}

}  // namespace cobweb
