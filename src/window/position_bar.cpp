#include "window/position_bar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "window/position_bar_accessible.h"

namespace cobweb {

PositionBar::PositionBar(QWidget* parent, const BarScale& scale)
    : QScrollBar(Qt::Horizontal, parent), scale_(scale) {
    // Before the first value is set: a change of value tells assistive tools, which then ask
    // for the bar's interface once and keep it.
    install_position_bar_accessible();
    // The maximum first: a position beyond the old maximum would be cut back to it.
    setRange(0, scale.max_position);
    setValue(scale.positions_per_unit);
    setSingleStep(1);
    setPageStep(scale.page_step);
    setFocusPolicy(Qt::StrongFocus);
    // A scroll bar inverts its controls by default, which sends Left toward the maximum on a
    // focused horizontal bar.
    setInvertedControls(false);
}

void PositionBar::keyPressEvent(QKeyEvent* event) {
    SliderAction action = SliderNoAction;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            action = SliderSingleStepSub;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            action = SliderSingleStepAdd;
            break;
        case Qt::Key_PageUp:
            action = SliderPageStepSub;
            break;
        case Qt::Key_PageDown:
            action = SliderPageStepAdd;
            break;
        case Qt::Key_Home:
            action = SliderToMinimum;
            break;
        case Qt::Key_End:
            action = SliderToMaximum;
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    triggerAction(action);
    event->accept();
}

void PositionBar::wheelEvent(QWheelEvent* event) {
    // The toolkit turns the wheel the natural way only with inverted controls; keep its exact
    // handling (step size, partial deltas) and give it the setting it expects for this event.
    setInvertedControls(true);
    QScrollBar::wheelEvent(event);
    setInvertedControls(false);
}

void PositionBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (hasFocus()) {
        draw_focus_mark();
    }
}

void PositionBar::draw_focus_mark() {
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Some styles draw the frame only after the focus moved by keyboard; the bar takes keys
    // as soon as it has the focus, also from a click or at start-up.
    option.state |= QStyle::State_KeyboardFocusChange;
    option.backgroundColor = palette().color(QPalette::Window);
    option.rect = rect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

}  // namespace cobweb
