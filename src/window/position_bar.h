#pragma once

#include <QScrollBar>

#include "model/bar_scale.h"

namespace cobweb {

// A horizontal scroll bar that takes keyboard focus and moves the way a classic desktop scroll
// bar does: Left, Up and PageUp toward 0, Right, Down and PageDown toward the maximum (by the
// single step or the page step), Home to 0 and End to the maximum. The mouse wheel keeps the
// toolkit's direction: rolling down (back) moves toward the maximum.
// While it has the keyboard focus the bar draws the style's focus frame inside its edge,
// since the arrow keys then act on it and a plain scroll bar looks the same either way.
// The bar's positions are those of `scale`, starting at the value 1. Assistive tools read the
// bar by its accessible name, as its text the one its label (the QLabel whose buddy it is)
// shows after the caption ("2.900" for "w: 2.900"), and as its numeric value the value the
// label shows (2.9 at position 580 of the rate bar), within the scale's range and step.
class PositionBar : public QScrollBar {
public:
    PositionBar(QWidget* parent, const BarScale& scale);

    const BarScale& scale() const { return scale_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_focus_mark();

    const BarScale& scale_;
};

}  // namespace cobweb
