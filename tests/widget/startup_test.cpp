/*
 * Checks the main window as it stands once opened: geometry, initial values, bar settings, fonts,
 * blank plot, Tab order and what assistive tools read. Three tests first change something (the
 * position, the size, a click on b_graph) and then check what must hold afterwards. Controls are
 * looked up by object name through the fixture's helpers, so renaming one in the window breaks its
 * lookup here. GoogleTest builds a new fixture object for each test, so a test can't rely on what
 * another one did to the window.
 */
#include <QAccessible>
#include <QFontDatabase>
#include <QScrollArea>
#include <QTest>
#include <QWindow>

#include "form_fixture.h"
#include "plot/raster_surface.h"

namespace cobweb {
namespace {

using StartupTest = FormTest;

TEST_F(StartupTest, ControlsStandWhereTheWindowWasDesigned) {
    struct Placement {
        const char* name;
        QRect geometry;
    };
    // The rectangles interlock: b_graph ends at 440 + 93 = 533, where b_zeichne starts, and
    // b_zeichne ends at 533 + 92 = 625, the right edge of m_hist and b_end. m_hist covers rows 0
    // to 432 and so shares row 432 with the two buttons. Change one entry only with its neighbours
    // in view.
    const Placement placements[] = {
        {"pb", QRect(0, 0, 440, 440)},          {"sb_x", QRect(0, 440, 369, 16)},
        {"b_graph", QRect(440, 432, 93, 24)},   {"sb_startx", QRect(0, 464, 369, 16)},
        {"b_zeichne", QRect(533, 432, 92, 24)}, {"m_hist", QRect(440, 0, 185, 433)},
        {"b_end", QRect(440, 456, 185, 25)},
    };
    const QWidget* content = control<QWidget>("pb")->parentWidget();
    for (const Placement& placement : placements) {
        const QWidget* widget = control<QWidget>(placement.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), placement.geometry) << placement.name;
        // geometry() is relative to the parent, so the rectangles are comparable only while all
        // these controls share one parent.
        EXPECT_EQ(widget->parentWidget(), content) << placement.name;
    }
    // Labels fit their text and grow to the right from their left edge.
    for (const auto& [name, top] : {std::pair{"l_w", 440}, std::pair{"l_startx", 464}}) {
        const QLabel* text = label(name);
        EXPECT_EQ(text->pos(), QPoint(376, top)) << name;
        EXPECT_EQ(text->size(), text->sizeHint()) << name;
    }
}

TEST_F(StartupTest, ShowsTheBarsInitialValuesAndStoresTheRate) {
    EXPECT_EQ(label("l_w")->text(), "w: 1.000");
    EXPECT_EQ(label("l_startx")->text(), "x: 1.000");
    // Compared exactly, since the label shows only three decimals: a stored 1.0004 would still
    // read "w: 1.000".
    EXPECT_EQ(form->plot_state().stored_w, 1.0) << hex(form->plot_state().stored_w);
    EXPECT_EQ(form->plot_state().scale_units, 0);
    EXPECT_EQ(button("b_graph")->text(), "b_graph");
    EXPECT_EQ(button("b_zeichne")->text(), "b_zeichne");
    EXPECT_EQ(button("b_end")->text(), "b_end");
    EXPECT_EQ(memo()->toPlainText(), "History");
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(StartupTest, BarsHaveTheirRangesStepsAndPositions) {
    struct Settings {
        const char* name;
        int maximum;
        int large_change;
        int position;
    };
    for (const Settings& expected :
         {Settings{"sb_x", 600, 20, 200}, Settings{"sb_startx", 200, 10, 100}}) {
        const QScrollBar* scroll = bar(expected.name);
        EXPECT_EQ(scroll->orientation(), Qt::Horizontal) << expected.name;
        EXPECT_EQ(scroll->minimum(), 0) << expected.name;
        EXPECT_EQ(scroll->maximum(), expected.maximum) << expected.name;
        EXPECT_EQ(scroll->singleStep(), 1) << expected.name;
        EXPECT_EQ(scroll->pageStep(), expected.large_change) << expected.name;
        EXPECT_EQ(scroll->value(), expected.position) << expected.name;
        EXPECT_FALSE(scroll->invertedControls()) << expected.name;
        // The policy can hold other focus flags as well; the mask tests just the Tab one.
        EXPECT_EQ(scroll->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << expected.name;
    }
}

TEST_F(StartupTest, MemoIsAnEditableWrappingListWithOnlyAVerticalBar) {
    const QPlainTextEdit* list = memo();
    EXPECT_FALSE(list->isReadOnly());
    EXPECT_EQ(list->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Without this an editable memo would take Tab as text, and the focus could not move on from
    // m_hist to b_end.
    EXPECT_TRUE(list->tabChangesFocus());
}

TEST_F(StartupTest, PlotIsBlankInTheWindowColour) {
    const QRgb window = form->palette().color(QPalette::Window).rgb();
    const QImage shown = shown_plot();
    // The loops below run over the image's own size, so an empty image would pass them without one
    // comparison.
    ASSERT_EQ(shown.size(), QSize(440, 440));
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // ASSERT ends the test at the first wrong pixel instead of reporting up to 440 * 440 =
            // 193600 of them.
            ASSERT_EQ(shown.pixel(x, y), window) << "at " << x << "," << y;
        }
    }
}

TEST_F(StartupTest, WindowIsForm1AtItsDesignedPlaceShowingAllItsContent) {
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(form->windowTitle(), "Form1");
    // What the window system shows: no application name appended.
    ASSERT_NE(form->windowHandle(), nullptr);
    EXPECT_EQ(form->windowHandle()->title(), "Form1");
    EXPECT_EQ(form->pos(), QPoint(230, 118));
    const auto* area = control<QScrollArea>("scroll_area");
    // Exactly the extent of the controls: 440 + 185 = 625 wide and 456 + 25 = 481 high, which is
    // why neither scroll bar is needed.
    EXPECT_EQ(area->viewport()->size(), QSize(625, 481));
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

TEST_F(StartupTest, WindowShownAgainStaysWhereTheUserMovedIt) {
    // A place other than the designed (230, 118), so that positioning the window again on a later
    // show would be noticed.
    form->move(100, 50);
    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->pos(), QPoint(100, 50));
}

TEST_F(StartupTest, ControlsUseTheWindowFontAtEightPoints) {
    const QFont font = form->font();
    EXPECT_EQ(font.pointSize(), 8);
    // Where the family is not installed, only the point size and the controls' agreement with the
    // window are checked.
    if (QFontDatabase::families().contains("MS Sans Serif")) {
        EXPECT_EQ(font.family(), "MS Sans Serif");
    }
    for (const char* name : {"l_w", "l_startx", "b_graph", "b_zeichne", "m_hist", "b_end"}) {
        EXPECT_EQ(control<QWidget>(name)->font(), font) << name;
    }
}

TEST_F(StartupTest, SmallerWindowScrollsLargerKeepsTheControls) {
    const auto* area = control<QScrollArea>("scroll_area");
    QWidget* plot = control<QWidget>("pb");
    form->resize(300, 200);
    // Lets pending layout work finish before the scroll bars are read.
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    QApplication::processEvents();
    // Scrolled to the far corner, b_end's bottom-right edge meets the viewport's.
    const QWidget* end = button("b_end");
    // QPoint(width, height) lies one past the button's last pixel, hence the comparison with the
    // viewport's full size. With a viewport w wide the bar's maximum is 625 - w, so the button's
    // right edge at 625 lands on 625 - (625 - w) = w; the height works likewise with 481.
    EXPECT_EQ(end->mapTo(area->viewport(), QPoint(end->width(), end->height())),
              QPoint(area->viewport()->width(), area->viewport()->height()));

    form->resize(900, 700);
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    // The earlier scrolling must be undone and the content neither centred nor stretched in the
    // larger window.
    EXPECT_EQ(plot->mapTo(form.get(), QPoint(0, 0)), QPoint(0, 0));
    EXPECT_EQ(end->geometry(), QRect(440, 456, 185, 25));
}

TEST_F(StartupTest, TabVisitsTheControlsInTheirOrder) {
    // Key presses go to the focus widget, which exists only while a window of the application is
    // active.
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    ASSERT_EQ(QApplication::focusWidget(), bar("sb_x"));
    // Starts after sb_x, which has the focus already, and ends with it: the sixth Tab must wrap
    // round.
    const char* order[] = {"b_graph", "sb_startx", "b_zeichne", "m_hist", "b_end", "sb_x"};
    for (const char* name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Checked at each step because the next lines dereference it.
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
}

TEST_F(StartupTest, AssistiveToolsReadWhatAControlDoesNotItsObjectName) {
    // Replaces the button's initial caption "b_graph" with the curve's maximum, which the last
    // checks need.
    click("b_graph");
    struct Read {
        const char* control;
        const char* caption;
        const char* name;
    };
    // The buttons keep their captions on the screen; a listener hears what they do.
    for (const Read& read :
         {Read{"b_zeichne", "b_zeichne", "Draw cobweb"}, Read{"b_end", "b_end", "End"}}) {
        EXPECT_EQ(button(read.control)->text(), read.caption) << read.control;
        // Qt keeps ownership of the returned interface, so it must not be deleted here.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(control<QWidget>(read.control));
        ASSERT_NE(accessible, nullptr) << read.control;
        EXPECT_EQ(accessible->text(QAccessible::Name), read.name) << read.control;
    }
    // From here on this variable hides the fixture's label() within the test.
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(control<QWidget>("l_w"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), "w: 1.000");
    // b_graph's caption, the curve's maximum, is read as its description under a name that
    // says what the button does.
    EXPECT_EQ(button("b_graph")->text(), "1.000");
    QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(button("b_graph"));
    EXPECT_EQ(graph->text(QAccessible::Name), "Draw graph");
    EXPECT_EQ(graph->text(QAccessible::Description), "Maximum of the curve: 1.000");
}

}  // namespace
}  // namespace cobweb
