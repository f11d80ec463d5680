// The window on whatever screen the environment gives the offscreen platform (its size and
// scale): every control must lie on the screen's available area, at once or after scrolling
// the window's content.

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "form_fixture.h"
#include "help_window/help_action.h"
#include "help_window/help_window.h"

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

// A part of a control (in the control's own coordinates), not a text cursor as
// QScrollArea::ensureWidgetVisible does for the memo.
void scroll_into_view(QScrollArea& area, const QWidget& control, const QRect& part) {
    const QRect on_content(control.mapTo(area.widget(), part.topLeft()), part.size());
    scroll_span_into_view(*area.horizontalScrollBar(), on_content.left(), on_content.width(),
                          area.viewport()->width());
    scroll_span_into_view(*area.verticalScrollBar(), on_content.top(), on_content.height(),
                          area.viewport()->height());
}

// What the user must be able to see of a control: all of it where the view has room for it;
// where it has not (the 440-pixel plot on a screen with fewer rows), its first and its last
// pixel, one after the other, since scrolling reaches everything between them.
QList<QRect> parts_to_see(const QWidget& control, QSize view) {
    const QRect whole(QPoint(0, 0), control.size());
    if (whole.width() <= view.width() && whole.height() <= view.height()) {
        return {whole};
    }
    return {QRect(whole.topLeft(), QSize(1, 1)), QRect(whole.bottomRight(), QSize(1, 1))};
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
        for (const QRect& part : parts_to_see(*widget, area->viewport()->size())) {
            scroll_into_view(*area, *widget, part);
            QApplication::processEvents();
            const QRect on_screen(widget->mapToGlobal(part.topLeft()), part.size());
            EXPECT_TRUE(global_rect(*area->viewport()).contains(on_screen)) << name;
            EXPECT_TRUE(available.contains(on_screen)) << name;
        }
    }
}

TEST_F(ScreenFitTest, HelpWindowOpensOnTheScreen) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(bar("sb_x"), Qt::Key_F1);
    HelpWindow* help = open_help_window();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    const QRect available = help->screen()->availableGeometry();
    EXPECT_TRUE(available.contains(help->frameGeometry()))
        << "available area " << available.width() << " x " << available.height();
}

// The screen's size in device pixels, as the test's configuration tells it: "1366x768".
QSize device_screen_size() {
    const QStringList parts = qEnvironmentVariable("COBWEB_SCREEN_DEVICE_SIZE").split(u'x');
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

// The toolkit places a window in device pixels by scaling its logical position and its
// logical size each on their own and rounding each to the nearest pixel (halves up): on a
// 150 % screen the logical frame (230, 31, 625 x 481) becomes (345, 47, 938 x 722).
QRect device_rect(const QRect& logical, double scale) {
    const auto device = [scale](int value) {
        return static_cast<int>(std::floor(value * scale + 0.5));
    };
    return QRect(device(logical.left()), device(logical.top()), device(logical.width()),
                 device(logical.height()));
}

TEST_F(ScreenFitTest, WholeFrameIsOnTheScreenInDevicePixels) {
    const QSize screen_size = device_screen_size();
    ASSERT_FALSE(screen_size.isEmpty()) << "COBWEB_SCREEN_DEVICE_SIZE is not set";
    const double scale = form->screen()->devicePixelRatio();
    const QRect frame = device_rect(form->frameGeometry(), scale);
    SCOPED_TRACE(::testing::Message()
                 << "scale " << scale << ", frame in device pixels (" << frame.left() << ", "
                 << frame.top() << ", " << frame.width() << " x " << frame.height() << ")");
    EXPECT_TRUE(QRect(QPoint(0, 0), screen_size).contains(frame));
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
