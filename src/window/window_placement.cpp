#include "window/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace cobweb {
namespace {

// The start of a span of `length` moved as little as possible into [low, low + room); a span
// longer than the room starts at `low`.
int moved_into(int start, int length, int low, int room) {
    return std::max(low, std::min(start, low + room - length));
}

// A logical length or offset in device pixels, rounded as the toolkit rounds a window's
// place and size: to the nearest, halves up.
int device_pixels(int logical, double scale) {
    return static_cast<int>(std::floor(logical * scale + 0.5));
}

// The device pixels an area of `logical_room` logical pixels surely spans. The toolkit made
// the logical room by rounding the device room to the nearest, so the device room is at
// least (logical_room - 1/2) * scale.
int sure_device_room(int logical_room, double scale) {
    return static_cast<int>(std::ceil((logical_room - 0.5) * scale));
}

struct Span {
    int start;
    int length;
};

// One axis of fitted_frame: the longest length up to the designed one whose device length
// fits the room, placed as near the designed start as the device room allows.
Span fitted_span(int start, int length, int low, int room, double scale) {
    const int device_room = sure_device_room(room, scale);
    int fitted_length = std::min(length, room);
    while (fitted_length > 0 && device_pixels(fitted_length, scale) > device_room) {
        --fitted_length;
    }
    int fitted_start = moved_into(start, fitted_length, low, room);
    // Offsets count from the area's start, the screen's edge where no panel lies before it.
    // At `low` the span starts on the area's first device pixel and its length fits, so this
    // stops there at the latest.
    while (fitted_start > low &&
           device_pixels(fitted_start - low, scale) + device_pixels(fitted_length, scale) >
               device_room) {
        --fitted_start;
    }
    return {fitted_start, fitted_length};
}

QScreen* screen_at(QPoint position) {
    QScreen* screen = QGuiApplication::screenAt(position);
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

QRect available_area(QPoint position) {
    const QScreen* screen = screen_at(position);
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

double device_pixel_ratio(QPoint position) {
    const QScreen* screen = screen_at(position);
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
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
    const QRect fitted =
        fitted_frame(QRect(position, size.grownBy(frame)), available, device_pixel_ratio(position));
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
            const QRect frame = window.frameGeometry();
            if (fitted_frame(frame, available_area(position_), device_pixel_ratio(position_)) !=
                frame) {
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

QRect fitted_frame(const QRect& designed, const QRect& available, double scale) {
    const Span across =
        fitted_span(designed.left(), designed.width(), available.left(), available.width(), scale);
    const Span down =
        fitted_span(designed.top(), designed.height(), available.top(), available.height(), scale);
    return QRect(across.start, down.start, across.length, down.length);
}

void keep_on_screen(QWidget& window, QPoint position, QSize size) {
    place(window, position, size);
    new KeepOnScreen(window, position, size);
}

}  // namespace cobweb
