#pragma once
// What every picture's canvas reads from the pointer and the keys the same way: a click that
// may shake a little, the wheel's notches, the cursor keys' steps, and the frame that shows
// the canvas has the keys.

class QKeyEvent;
class QPainter;
class QPoint;
class QWheelEvent;
class QWidget;

namespace cobweb {

// A press and release within this many pixels each way are a click: hands shake.
inline constexpr int click_slack = 3;

// Whether a press and a release are a click rather than a drag.
// Example: (10, 10) to (13, 7) is a click, (10, 10) to (14, 10) a drag.
bool is_click(const QPoint& press, const QPoint& release);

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
