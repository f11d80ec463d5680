// What makes the orbit diagram window readable beyond its numbers: a small window, a line on
// the picture's edge, exponents beyond the strip, the keyboard cursor on white and on grey,
// where the help shows, the steps box and what screen readers hear.

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "diagram_fixture.h"
#include "diagram_window/lyapunov_strip.h"
#include "diagram_window/orbit_diagram_window.h"
#include "orbit/diagram.h"
#include "widgets/steps_box.h"

namespace cobweb {
namespace {

// Drives the orbit diagram window with resizes, mouse and key events and checks what a user gets:
// pixels of grabbed widgets, tool tips and accessibility texts. The fixture adds the strip, the
// text line and the canvas's picture to what DiagramTest reaches. Tests that change x0 set Form1's
// sb_startx, then wait with wait_for_diagram before they read pixels or finished_result(), which
// could otherwise still belong to the earlier x0. The StepsBox tests build the box by itself and
// need no diagram.
class DiagramReadableTest : public DiagramTest {
protected:
    // Found by object name on each call, so the window must be open and its child must keep this
    // name.
    QWidget* strip() const {
        return diagram()->findChild<QWidget*>(QStringLiteral("lyapunov_strip"));
    }
    QLabel* text_line() const { return diagram()->findChild<QLabel*>(QStringLiteral("text_line")); }
    // The tests index this image with widget coordinates, which match its pixels at a device pixel
    // ratio of 1.
    QImage canvas_image() const { return canvas()->grab().toImage(); }
};

TEST_F(DiagramReadableTest, ASmallWindowShrinksTheStripBeforeTheDiagram) {
    open_diagram();
    // Taken before the resize, as the height the strip must fall below.
    const int strip_height = strip()->height();
    // Smaller than the 240 by 120 picture required below, so the window's own minimum sizes decide
    // the layout.
    diagram()->resize(100, 100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return strip()->height() < strip_height; }));
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const QRect area = canvas()->picture_area();
    EXPECT_GE(area.width(), 240);
    EXPECT_GE(area.height(), 120);
    EXPECT_LT(strip()->height(), area.height()) << "the strip gave way first";
    // The whole map's rate axis labelled at more than one place.
    const std::vector<AxisLabel> rates = canvas()->rate_labels();
    // Stops the test here on an empty list, where front() would be undefined.
    ASSERT_GE(rates.size(), 2U);
    EXPECT_EQ(rates.front().text, "0");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(DiagramReadableTest, TheFlatLineAtZeroStandsApartFromTheFrame) {
    open_diagram();
    bar("sb_startx")->setValue(0);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const QRect area = canvas()->picture_area();
    const QImage shown = canvas_image();
    const QColor frame = canvas()->palette().color(QPalette::WindowText);
    int line = 0;
    // QRect's right() is left() + width() - 1, so the loop visits exactly width() columns and a
    // full line counts up to area.width().
    for (int x = area.left(); x <= area.right(); ++x) {
        line += QColor(shown.pixel(x, area.bottom())) != QColor(Qt::white) ? 1 : 0;
        // The row just under the picture must stay white in each column; without that gap the line
        // and the frame would merge.
        ASSERT_EQ(QColor(shown.pixel(x, area.bottom() + 1)), QColor(Qt::white)) << x;
    }
    EXPECT_EQ(line, area.width()) << "x0 = 0 stays at x = 0 for every rate";
    // The frame further out, and the line of the picture's bottom row not on it.
    int frame_row = area.bottom() + 1;
    // The height is tested before the pixel is read. If no frame is found, the scan ends at
    // shown.height() and the last check fails.
    while (frame_row < shown.height() &&
           QColor(shown.pixel(area.center().x(), frame_row)) != frame) {
        ++frame_row;
    }
    EXPECT_GE(frame_row, area.bottom() + 2);
    EXPECT_LT(frame_row, shown.height());
}

TEST_F(DiagramReadableTest, ExponentsBeyondTheStripAreMarkedAtItsEdge) {
    open_diagram();
    // From x0 = 0 every orbit stays on the fixed point 0, whose exponent ln(1 + w) passes the
    // strip's top 1 at w = e - 1.
    bar("sb_startx")->setValue(0);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const DiagramResult& result = *diagram()->finished_result();
    const QImage shown = strip()->grab().toImage();
    // The strip's image is read with the canvas's left edge, so this also relies on both widgets
    // placing a given column at the same x.
    const int left = canvas()->picture_area().left();
    const QColor clipped = lyapunov_strip_clipped_color();
    int above = 0;
    int inside = 0;
    for (std::size_t column = 0; column < result.columns.size(); ++column) {
        const Orbit& orbit = result.columns[column];
        ASSERT_TRUE(orbit.shows_values) << column;
        bool marked = false;
        for (int y = 0; y < shown.height(); ++y) {
            // Searches the full height: the mark is recognised by its colour alone, wherever it
            // stands in the column.
            marked = marked || QColor(shown.pixel(left + static_cast<int>(column), y)) == clipped;
        }
        // Checks both directions, and an exponent equal to the top counts as inside. At w = 1 it
        // is ln 2 = 0.69, unmarked; at w = 2 it is ln 3 = 1.10, marked.
        EXPECT_EQ(marked, orbit.lyapunov > lyapunov_strip_high)
            << "column " << column << ", exponent " << orbit.lyapunov;
        (orbit.lyapunov > lyapunov_strip_high ? above : inside) += 1;
    }
    // Both kinds must occur, or the loop would have compared only marked or only unmarked columns.
    EXPECT_GT(above, 0);
    EXPECT_GT(inside, 0);
}

TEST_F(DiagramReadableTest, TheKeyboardCursorIsSeenOnWhiteAndOnGreyAndItsColumnStays) {
    open_diagram();
    // The bar counts hundredths: 50 is x0 = 0.5.
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const QRect area = canvas()->picture_area();
    // A column in the chaotic band near w = 2.9: greys and white in one column.
    // A click there puts the marker on it; two keys move the cursor off the marker.
    const int column = area.width() * 29 / 30 + 2;
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, picture_point(column - 2, 5));
    press_in_diagram(canvas(), Qt::Key_Right);
    press_in_diagram(canvas(), Qt::Key_Right);
    // Every pixel checked below is addressed through this column, so a cursor elsewhere ends the
    // test.
    ASSERT_EQ(diagram()->cursor_column(), column);
    QTest::mouseMove(canvas(), QPoint(2, 2));
    const QImage shown = canvas_image();
    const DiagramImage& image = diagram()->finished_result()->image;
    int greys = 0;
    int whites = 0;
    // One image row is one widget row, counted from the picture's top.
    for (int row = 0; row < image.height; ++row) {
        const int y = area.top() + row;
        const QColor own(shown.pixel(area.left() + column, y));
        (own == QColor(Qt::white) ? whites : greys) += 1;
        EXPECT_EQ(QColor(shown.pixel(area.left() + column - 1, y)), diagram_cursor_color()) << row;
        EXPECT_EQ(QColor(shown.pixel(area.left() + column + 1, y)), diagram_cursor_color()) << row;
        // The image is stored row by row as palette indices: with width 240, row 2 and column 234
        // it is entry 2 * 240 + 234 = 714.
        EXPECT_EQ(
            own.rgb(),
            diagram_palette()[image.pixels[static_cast<std::size_t>(row * image.width + column)]])
            << "the column itself shows between the lines, row " << row;
    }
    EXPECT_GT(greys, 0);
    EXPECT_GT(whites, 0);
}

TEST_F(DiagramReadableTest, TheHelpTipShowsOverTheMarginsNotOverThePicture) {
    open_diagram();
    const QRect area = canvas()->picture_area();
    // sendEvent delivers the event before it returns, so the tip's state can be read at once,
    // without waiting for a hover delay.
    const auto ask_for_tip = [&](const QPoint& at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, canvas()->mapToGlobal(at));
        QApplication::sendEvent(canvas(), &help);
        return QToolTip::isVisible();
    };
    // Asked first, while no tip from a margin can still be fading out and be taken for one over
    // the picture.
    EXPECT_FALSE(ask_for_tip(area.center())) << "over the picture";
    EXPECT_TRUE(ask_for_tip(QPoint(area.left() / 2, area.center().y()))) << "left of it";
    EXPECT_EQ(QToolTip::text(), canvas()->toolTip());
    EXPECT_TRUE(ask_for_tip(QPoint(area.center().x(), area.bottom() + 20))) << "under it";
    // The tip from the margin below is still up here; moving onto the picture has to end it.
    QTest::mouseMove(canvas(), area.center());
    // The toolkit lets a tip fade out.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        << "the pointer moved onto the picture";
    QToolTip::hideText();
}

TEST_F(DiagramReadableTest, ScreenReadersHearAWindowAndTheCursorsColumn) {
    open_diagram();
    // Qt owns and caches the interface, so the test does not delete it.
    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(diagram());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Orbit Diagram");

    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const QAccessibleInterface* diagram_reader = QAccessible::queryAccessibleInterface(canvas());
    ASSERT_NE(diagram_reader, nullptr);
    const QString before = diagram_reader->text(QAccessible::Description);
    // Covers both directions and ends one column right of the start, so the keys do not cancel
    // each other out.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}) {
        press_in_diagram(canvas(), key);
        const QString read = diagram_reader->text(QAccessible::Description);
        EXPECT_TRUE(read.startsWith("w = ")) << read.toStdString();
        // Compared after each key, so a description that lags one move behind the visible line
        // fails.
        EXPECT_EQ(read, text_line()->text()) << "the column the keys moved to";
    }
    EXPECT_NE(before, diagram_reader->text(QAccessible::Description));
}

// The steps box alone, without a window that would compute for every value.
TEST(StepsBox, UpAndDownGoThroughTheStopsAndPagesByTen) {
    EXPECT_EQ(step_stops(diagram_step_limits),
              (std::vector<std::int64_t>{1, 100, 1500, 10'000, 100'000, 1'000'000}));
    StepsBox box(diagram_step_limits, {}, nullptr);
    EXPECT_EQ(box.value(), diagram_steps_default);
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // Up and Down take the nearest stop strictly above or below, so 5000 goes to 10,000 or 1500,
    // and the outer stops stay put. The page keys multiply or divide by ten without seeking a
    // stop, then clamp: 300,000 * 10 becomes 1,000,000, and 5 / 10 becomes 1.
    const Case cases[] = {
        {1500, Qt::Key_Up, 10'000},
        {10'000, Qt::Key_Up, 100'000},
        {100'000, Qt::Key_Up, 1'000'000},
        {1'000'000, Qt::Key_Up, 1'000'000},
        {1500, Qt::Key_Down, 100},
        {100, Qt::Key_Down, 1},
        {1, Qt::Key_Down, 1},
        {5000, Qt::Key_Up, 10'000},
        {5000, Qt::Key_Down, 1500},
        {1500, Qt::Key_PageUp, 15'000},
        {15'000, Qt::Key_PageDown, 1500},
        {300'000, Qt::Key_PageUp, 1'000'000},
        {5, Qt::Key_PageDown, 1},
        {1'000'000, Qt::Key_PageDown, 100'000},
    };
    for (const Case& c : cases) {
        // Sets the start afresh, so no row depends on the result of the one before.
        box.setValue(c.from);
        QTest::keyClick(&box, c.key);
        EXPECT_EQ(box.value(), c.to) << c.from << " and key " << c.key;
    }
    // Any number within the bounds can still be typed.
    box.selectAll();
    // Typing replaces the selected text; without the selection the digits would join the old
    // number. 2345 is no stop, so a box that snapped to stops would fail.
    QTest::keyClicks(&box, QStringLiteral("2345"));
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(box.value(), 2345);
}

TEST(StepsBox, ReadersGetTheStepUpToTheNextStop) {
    StepsBox box(diagram_step_limits, {}, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(reader, nullptr);
    QAccessibleValueInterface* value = reader->valueInterface();
    ASSERT_NE(value, nullptr);
    // A new box stands at the default 1500, whose next stop is 10,000: a step of 8500.
    EXPECT_EQ(value->minimumStepSize().toInt(), 10'000 - 1500);
    box.setValue(1'000'000);
    // No stop lies above the maximum, so the distance to the one below is reported: 900,000.
    EXPECT_EQ(value->minimumStepSize().toInt(), 1'000'000 - 100'000) << "at the top, down";
    EXPECT_EQ(value->minimumValue().toInt(), diagram_steps_min);
    EXPECT_EQ(value->maximumValue().toInt(), diagram_steps_max);
}

}  // namespace
}  // namespace cobweb
