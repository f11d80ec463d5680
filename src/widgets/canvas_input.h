#pragma once
// What every picture's canvas reads from the pointer and the keys the same way: a click that
// may shake a little, the wheel's notches, the cursor keys' steps, and the frame that shows
// the canvas has the keys.

#include <QPoint>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class QWidget;

namespace cobweb {

// A press and release within this many pixels each way are a click: hands shake.
inline constexpr int click_slack = 3;

// Whether a press and a release are a click rather than a drag.
// Example: (10, 10) to (13, 7) is a click, (10, 10) to (14, 10) a drag.
bool is_click(const QPoint& press, const QPoint& release);

// A left-button press followed across a canvas until its release: where it began, where the
// pointer is now, and whether it has gone beyond a click. With `across_only`, only the
// horizontal distance counts (a picture zoomed in one direction).
class PressTracker {
public:
    explicit PressTracker(bool across_only = false) : across_only_(across_only) {}

    // Follows a left press; false for any other button, which the canvas leaves to Qt.
    bool press(const QMouseEvent& event);
    // The pointer moved to `point`: true while a press is followed (its band is to be drawn
    // again).
    bool move(const QPoint& point);
    // Ends a followed press at a left release: where it began and whether the pointer's moves
    // had made it a drag; nothing for any other release.
    struct Ended {
        QPoint press;
        bool dragged = false;
    };
    std::optional<Ended> release(const QMouseEvent& event);

    bool dragging() const { return dragging_; }
    // Where the followed press began and where the pointer last was.
    std::optional<QPoint> pressed_at() const { return press_; }
    QPoint drag_end() const { return end_; }

private:
    bool across_only_;
    std::optional<QPoint> press_;
    QPoint end_;
    bool dragging_ = false;
};

// The wheel's turns in whole notches (120 eighths of a degree each), a fine wheel's smaller
// steps kept until they make one.
class WheelNotches {
public:
    // The whole notches the event completes, positive away from the user.
    // Example: three events of 40 give 0, 0 and 1.
    int take(const QWheelEvent& event);

private:
    int remainder_ = 0;
};

// Left and Right move a keyboard cursor by one, with Shift by ten: the signed step, or 0 for
// any other key.
int cursor_step(const QKeyEvent& event);

// The focus frame's width, which labels near the canvas's edge stay clear of.
inline constexpr int focus_frame_width = 2;

// The frame around the whole canvas, in its margins, that shows it has the keyboard: the
// picture stays as the core drew it. Painted only while `canvas` has the focus.
void paint_focus_frame(QPainter& painter, const QWidget& canvas);

}  // namespace cobweb
