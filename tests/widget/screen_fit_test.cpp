// The window on whatever screen the environment gives the offscreen platform (its size and
// scale): every control must lie on the screen's available area, at once or after scrolling
// the window's content.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "form_fixture.h"

namespace cobweb {
namespace {

using ScreenFitTest = FormTest;

const QPoint designed_position(230, 118);
const QSize designed_size(625, 481);

QRect global_rect(const QWidget& widget) {
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// The least scrolling in one direction that brings [start, start + length) into a view of
// `room` starting at the bar's value, as a user dragging the bar would do it.
void scroll_span_into_view(QScrollBar& bar, int start, int length, int room) {
    if (start + length > bar.value() + room) {
        bar.setValue(start + length - room);
    }
    if (start < bar.value()) {
        bar.setValue(start);
    }
}

// Whole controls, not a text cursor as QScrollArea::ensureWidgetVisible does for the memo.
void scroll_into_view(QScrollArea& area, const QWidget& control) {
    const QRect on_content(control.mapTo(area.widget(), QPoint(0, 0)), control.size());
    scroll_span_into_view(*area.horizontalScrollBar(), on_content.left(), on_content.width(),
                          area.viewport()->width());
    scroll_span_into_view(*area.verticalScrollBar(), on_content.top(), on_content.height(),
                          area.viewport()->height());
}

TEST_F(ScreenFitTest, EveryControlIsOnTheScreenOrReachableByScrolling) {
    const QRect available = form->screen()->availableGeometry();
    SCOPED_TRACE(::testing::Message()
                 << "available area " << available.width() << " x " << available.height());
    EXPECT_TRUE(available.contains(form->frameGeometry()));
    auto* area = control<QScrollArea>("scroll_area");
    for (const char* name : {"pb", "l_w", "sb_x", "b_graph", "l_startx", "sb_startx", "b_zeichne",
                             "m_hist", "b_end"}) {
        QWidget* widget = control<QWidget>(name);
        scroll_into_view(*area, *widget);
        QApplication::processEvents();
        EXPECT_TRUE(global_rect(*area->viewport()).contains(global_rect(*widget))) << name;
        EXPECT_TRUE(available.contains(global_rect(*widget))) << name;
    }
}

TEST_F(ScreenFitTest, WindowKeepsItsDesignedPlaceAndSizeWhereTheyFit) {
    const QRect available = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    if (available.contains(QRect(designed_position, frame.size()))) {
        EXPECT_EQ(form->pos(), designed_position);
        EXPECT_EQ(form->size(), designed_size);
    } else {
        EXPECT_NE(form->pos(), designed_position);
        EXPECT_LE(form->width(), designed_size.width());
        EXPECT_LE(form->height(), designed_size.height());
    }
}

}  // namespace
}  // namespace cobweb
