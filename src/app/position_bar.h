#pragma once

#include <QScrollBar>

namespace cobweb {

// A horizontal scroll bar that takes keyboard focus and moves the way a classic desktop scroll
// bar does: Left, Up and PageUp toward 0, Right, Down and PageDown toward the maximum (by the
// single step or the page step), Home to 0 and End to the maximum. The mouse wheel keeps the
// toolkit's direction: rolling down (back) moves toward the maximum.
class PositionBar : public QScrollBar {
public:
    explicit PositionBar(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace cobweb
