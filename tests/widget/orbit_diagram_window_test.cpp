// The orbit diagram's window opened from Form1: opening and raising, following the bars,
// moving the rate bar from a column, zooming, the keyboard cursor, cancelling, and taking the
// diagram out through the clipboard and files.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cmath>

#include "diagram_fixture.h"
#include "diagram_window/axis_labels.h"
#include "diagram_window/column_text.h"
#include "diagram_window/diagram_files.h"
#include "menu_file_helpers.h"
#include "model/bar_scale.h"
#include "model/plot_state.h"
#include "orbit/column_rates.h"
#include "orbit/orbit_table.h"
#include "output/locale_number_format.h"
#include "output/png_file.h"
#include "support/png_chunks.h"
#include "support/run_program.h"
#include "text/number_text.h"
#include "time_series_window/time_series_window.h"
#include "widgets/canvas_input.h"

namespace cobweb {
namespace {

// The core's pixels in their palette's colours, one by one.
QImage image_of(const DiagramImage& image) {
    // RGB32 has no alpha channel, and two QImages are equal only in the same format, so whatever
    // is compared with this picture has to be converted to RGB32 first.
    QImage picture(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The pixels are palette indices stored row by row: in a picture 240 wide, x = 3 and y
            // = 2 is index 2 * 240 + 3 = 483.
            picture.setPixel(
                x, y,
                diagram_palette()[image.pixels[static_cast<std::size_t>(y * image.width + x)]]);
        }
    }
    return picture;
}

// How many diagram windows exist in the program.
qsizetype diagram_windows() {
    qsizetype count = 0;
    // The list holds Form1 and other windows too; the cast gives null for those, so they add 0.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += qobject_cast<OrbitDiagramWindow*>(window) != nullptr ? 1 : 0;
    }
    return count;
}

// Adds to DiagramTest the lookups and gestures these tests share. Widgets are looked up again at
// each call instead of being stored, because tests close and reopen the window and a stored
// pointer would dangle.
class OrbitDiagramWindowTest : public DiagramTest {
protected:
    QSpinBox* steps() const { return diagram()->findChild<QSpinBox*>(QStringLiteral("steps")); }
    QLabel* text_line() const { return diagram()->findChild<QLabel*>(QStringLiteral("text_line")); }
    // The width of the picture area inside the canvas, one column of the diagram per pixel. It
    // changes with the window's size, so tests read it again after a resize.
    int columns() const { return canvas()->picture_area().width(); }
    int rows() const { return canvas()->picture_area().height(); }
    // The exact rate of the column the text line reads, from the line's tool tip; -1 for none.
    double exact_line_rate() const {
        static const QRegularExpression exact(QStringLiteral("exact rate is w = ([^ ]+) "));
        const QRegularExpressionMatch match = exact.match(text_line()->toolTip());
        // Rates on the map run from 0 to 3, so -1 cannot be mistaken for one.
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    }

    // Both points are in canvas coordinates, so callers convert columns and rows with
    // picture_point(). The pixels at both ends belong to the rectangle: columns 200 to 599 select
    // 400 columns.
    void drag(const QPoint& from, const QPoint& to) {
        QTest::mousePress(canvas(), Qt::LeftButton, {}, from);
        QTest::mouseMove(canvas(), to);
        QTest::mouseRelease(canvas(), Qt::LeftButton, {}, to);
    }

    // Waits for the computation, then compares the window's result with the core's: first the
    // pixels, then the orbits behind them as table rows. A failed ASSERT here leaves this helper
    // but not the calling test, which goes on with its next line.
    void expect_shows_core_diagram(const char* what) {
        ASSERT_TRUE(wait_for_diagram(*diagram())) << what;
        // Taken after the wait, when the window's size and settings have come to rest.
        const CoreDiagram expected = expected_diagram();
        const DiagramResult* shown = diagram()->finished_result();
        ASSERT_NE(shown, nullptr) << what;
        EXPECT_EQ(shown->image.width, columns()) << what;
        EXPECT_TRUE(shown->image.pixels == expected.image.pixels) << what;
        // The sizes must agree before the loop, which indexes both lists with one counter.
        ASSERT_EQ(shown->columns.size(), expected.columns.size()) << what;
        for (std::size_t column = 0; column < expected.columns.size(); ++column) {
            // Stops at the first column that differs, so one wrong setting does not print hundreds
            // of failures.
            ASSERT_EQ(orbit_table_row(shown->columns[column]),
                      orbit_table_row(expected.columns[column]))
                << what << ", column " << column;
        }
    }
};

TEST_F(OrbitDiagramWindowTest, CtrlDOpensOneWindowAndRaisesItAgain) {
    OrbitDiagramWindow* window = open_diagram();
    EXPECT_EQ(window->windowTitle(), "Orbit Diagram");
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window);

    // Form1 is brought to the front first. Otherwise the diagram would still be the active window
    // and the second call would have nothing to raise.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(open_diagram(), window);
    EXPECT_EQ(diagram_windows(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(QApplication::activeWindow(), window);

    // Closed, it goes; opened again, it is a fresh one showing the same diagram.
    QPointer<OrbitDiagramWindow> closed(window);
    window->close();
    // The QPointer turns null when the object is destroyed, so this wait tells a deleted window
    // from one that is merely hidden.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); }));
    open_diagram();
    EXPECT_EQ(diagram_windows(), 1);
    expect_shows_core_diagram("reopened");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, NamedForScreenReadersWithTheTextLineAsItsDescription) {
    open_diagram();
    EXPECT_EQ(canvas()->accessibleName(), "Orbit diagram");
    EXPECT_EQ(text_line()->accessibleName(), "Column details");
    EXPECT_EQ(steps()->accessibleName(), "Steps N");
    for (QWidget* control : {static_cast<QWidget*>(canvas()), static_cast<QWidget*>(text_line()),
                             static_cast<QWidget*>(steps())}) {
        EXPECT_FALSE(control->toolTip().isEmpty()) << control->objectName().toStdString();
    }
    EXPECT_TRUE(text_line()->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
    // Moves the start off the fixed point 1, where the line speaks of a single flat line, so that
    // pointing at a column gives a reading that begins with its rate.
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    QTest::mouseMove(canvas(), picture_point(columns() / 2, 10));
    EXPECT_TRUE(text_line()->text().startsWith("w = ")) << text_line()->text().toStdString();
    EXPECT_EQ(text_line()->accessibleDescription(), text_line()->text());
    // Reads the description back through Qt's accessibility interface, the way a screen reader
    // gets it, and not just from the widget's property.
    const QAccessibleInterface* read = QAccessible::queryAccessibleInterface(text_line());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text(QAccessible::Description), text_line()->text());
}

TEST_F(OrbitDiagramWindowTest, CtrlDWorksWhereverTheFocusIsInForm1) {
    // The names cover different kinds of focus: the memo, which takes typed text, a bar and two
    // buttons.
    for (const char* name : {"m_hist", "sb_startx", "b_graph", "b_end"}) {
        QWidget* focus = control<QWidget>(name);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_D, Qt::ControlModifier);
        ASSERT_NE(diagram(), nullptr) << name;
        EXPECT_TRUE(QTest::qWaitForWindowActive(diagram())) << name;
        diagram()->close();
        // The old window must be gone before the next round, or diagram() could find it and the
        // shortcut would seem to work without opening anything.
        ASSERT_TRUE(QTest::qWaitFor([&] { return diagram() == nullptr; })) << name;
    }
    EXPECT_EQ(memo()->toPlainText(), "History") << "the memo took no key";
}

TEST_F(OrbitDiagramWindowTest, PlotMenuOpensIt) {
    use_context_menu(control<QWidget>("pb"), QStringLiteral("Orbit Diagram…"));
    ASSERT_NE(diagram(), nullptr);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
}

TEST_F(OrbitDiagramWindowTest, ShowsTheCoresDiagramForTheStartBarAndFollowsIt) {
    // At start-up the start bar stands at 1, a fixed point of every rate.
    open_diagram();
    // The range is compared before waiting for the picture: it is known as soon as the window
    // opens.
    EXPECT_EQ(diagram()->range(), whole_map());
    expect_shows_core_diagram("x0 = 1");
    EXPECT_TRUE(text_line()->text().contains("single flat line"))
        << text_line()->text().toStdString();
    EXPECT_TRUE(text_line()->text().contains("move the start bar"))
        << text_line()->text().toStdString();

    bar("sb_startx")->setValue(50);
    expect_shows_core_diagram("x0 = 0.5");
    EXPECT_FALSE(text_line()->text().contains("flat line")) << text_line()->text().toStdString();

    bar("sb_startx")->setValue(0);
    expect_shows_core_diagram("x0 = 0");
    EXPECT_TRUE(text_line()->text().contains("From x0 = 0 every rate stays at 0"));

    bar("sb_startx")->setValue(37);
    // The start and the step count change with no wait between them, so the picture must end up
    // right for both and not for the first change alone.
    steps()->setValue(4000);
    expect_shows_core_diagram("x0 = 0.37, 4000 steps");
}

TEST_F(OrbitDiagramWindowTest, ResizingComputesForTheNewWidth) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const int before = columns();
    diagram()->resize(diagram()->width() - 123, diagram()->height() - 50);
    // The layout may settle some time after resize(), and the expected diagram depends on the new
    // size. A window 123 pixels narrower gives a picture exactly 123 columns narrower, since the
    // margins keep their width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return columns() == before - 123; }));
    expect_shows_core_diagram("narrower");
    EXPECT_EQ(diagram()->finished_result()->image.width, before - 123);
}

TEST_F(OrbitDiagramWindowTest, MarkerFollowsTheRateBar) {
    open_diagram();
    // Both ends of the bar and two neighbouring positions are among these. The largest comes right
    // after the smallest, so the marker must also leave its old place.
    for (const int position : {580, 0, 600, 300, 301}) {
        bar("sb_x")->setValue(position);
        const double fraction = rate_from_position(position) / 3.0;
        // A fraction of exactly 1 would give columns(), one past the last column, so it is pulled
        // back to the last. With 800 columns, w = 2.5 gives 666.67 and so column 666.
        const int expected = std::min(columns() - 1, static_cast<int>(fraction * columns()));
        const QImage shown = canvas()->grab().toImage();
        const QPoint at = picture_point(expected, rows() / 2);
        EXPECT_EQ(QColor(shown.pixel(at)), QColor(200, 0, 0)) << "position " << position;
        // The column beside the marker must have another colour, which shows that the line is not
        // smeared to that side. Column 0 has no left neighbour, so its right one is looked at.
        const QPoint beside = picture_point(expected == 0 ? 1 : expected - 1, rows() / 2);
        EXPECT_NE(QColor(shown.pixel(beside)), QColor(200, 0, 0)) << "position " << position;
    }
}

TEST_F(OrbitDiagramWindowTest, ClickOnAColumnMovesTheRateBarAsTheUserWould) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // The first and last columns are included because an error of one in turning a pixel into a
    // column shows there.
    for (const int column : {0, 1, 133, 400, columns() / 2, columns() - 1}) {
        const double w = column_rate(0, 3, columns(), column);
        // The bar has whole positions, so it takes the one nearest to the column's rate. The form
        // then works with that position's rate, which may differ slightly from w.
        const int position = nearest_rate_position_exactly(w);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, picture_point(column, 20));
        EXPECT_EQ(bar("sb_x")->value(), position) << "column " << column;
        EXPECT_EQ(label("l_w")->text(),
                  QString::fromStdString("w: " + fixed_text(rate_from_position(position), 4, 3)));
        EXPECT_EQ(form->plot_state().stored_w, rate_from_position(position));
        EXPECT_EQ(diagram()->cursor_column(), column);
        // The line names the column's rate; its tip so that it reads back as the same double.
        const QString line = text_line()->text();
        ASSERT_TRUE(line.startsWith("w = ")) << line.toStdString();
        // Compared for equality and not within a tolerance: the tip must carry enough digits to
        // give back the same double.
        EXPECT_EQ(exact_line_rate(), w) << text_line()->toolTip().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, DragZoomsIntoTheRectangleAndBackspaceAndHomeGoBack) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // With 800 columns the drag below runs from 200 to 599, so its edges are 3 * 200 / 800 = 0.75
    // and 3 * 600 / 800 = 2.25 exactly. A width not divisible by four would move them.
    ASSERT_EQ(columns() % 4, 0) << "the window's default size gives 800 columns";
    // The middle half of the columns, every row: w from 0.75 to 2.25.
    drag(picture_point(columns() / 4, 0), picture_point(3 * columns() / 4 - 1, rows() - 1));
    EXPECT_EQ(diagram()->range(), (DiagramRange{0.75, 2.25, 0, 4.0 / 3.0}));
    expect_shows_core_diagram("zoomed into the middle");

    // Then the top half of the rows, and the right half of the columns.
    drag(picture_point(columns() / 2, 0), picture_point(columns() - 1, rows() / 2 - 1));
    // The right half of 0.75 to 2.25 starts at 1.5. Row 0 is the top, so the upper half of the
    // rows keeps x_high at 4/3 and raises x_low to 2/3.
    const DiagramRange twice = diagram()->range();
    EXPECT_EQ(twice.rate_low, 1.5);
    EXPECT_EQ(twice.rate_high, 2.25);
    EXPECT_EQ(twice.x_high, 4.0 / 3.0);
    EXPECT_EQ(twice.x_low, 2.0 / 3.0) << hex(twice.x_low);
    expect_shows_core_diagram("zoomed twice");

    // Two zooms are on the history, so the first Backspace returns to the middle half and the
    // second to the whole map.
    press_in_diagram(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(diagram()->range(), (DiagramRange{0.75, 2.25, 0, 4.0 / 3.0}));
    press_in_diagram(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(diagram()->range(), whole_map());
    press_in_diagram(canvas(), Qt::Key_Backspace);  // nothing left to go back to
    EXPECT_EQ(diagram()->range(), whole_map());

    ASSERT_TRUE(wait_for_diagram(*diagram()));
    drag(picture_point(10, 10), picture_point(60, 90));
    // Makes sure the drag did zoom, since Home would otherwise have nothing to change.
    ASSERT_NE(diagram()->range(), whole_map());
    press_in_diagram(canvas(), Qt::Key_Home);
    EXPECT_EQ(diagram()->range(), whole_map());
    expect_shows_core_diagram("the whole map again");
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, WheelZoomsAroundThePointer) {
    open_diagram();
    struct Case {
        const char* what;
        int notches;
        double span_factor;  // of the rates' and the values' spans
    };
    // The factors multiply: a notch in shrinks a span to 0.8 of itself, and a notch out grows it
    // by 1 / 0.8 = 1.25. The rate span goes from 3 to 2.4, then 1.536, then 1.92.
    const Case cases[] = {
        {"one notch in", 1, 0.8},
        {"two more notches in", 2, 0.8 * 0.8},
        {"one notch out", -1, 1.25},
    };
    const int column = columns() / 4;
    const int row = rows() / 4;
    // The half takes the middle of the pixel, not its left edge. With 800 columns, column 200 is
    // at 200.5 / 800 of the span.
    const double rate_fraction = (column + 0.5) / columns();
    // Rows count downwards while x grows upwards, hence the subtraction from 1.
    const double x_fraction = 1 - (row + 0.5) / rows();
    for (const Case& c : cases) {
        // Read again in each pass because the zooms add up; the expected spans are relative to the
        // range the previous case left.
        const DiagramRange before = diagram()->range();
        const double rate_at_pointer =
            before.rate_low + (before.rate_high - before.rate_low) * rate_fraction;
        const double x_at_pointer = before.x_low + (before.x_high - before.x_low) * x_fraction;
        // Qt counts a wheel's turn in eighths of a degree, and a usual notch of 15 degrees is 120.
        // The event is built by hand so that two notches can arrive as one event with an angle of
        // 240.
        QWheelEvent wheel(
            picture_point(column, row), canvas()->mapToGlobal(picture_point(column, row)), QPoint(),
            QPoint(0, 120 * c.notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &wheel);
        const DiagramRange after = diagram()->range();
        const double rate_span = after.rate_high - after.rate_low;
        const double x_span = after.x_high - after.x_low;
        // The tolerance allows for rounding, since the spans come from multiplying and subtracting
        // doubles.
        EXPECT_NEAR(rate_span, (before.rate_high - before.rate_low) * c.span_factor, 1e-12)
            << c.what;
        EXPECT_NEAR(x_span, (before.x_high - before.x_low) * c.span_factor, 1e-12) << c.what;
        // The point under the pointer stays under it.
        EXPECT_NEAR(after.rate_low + rate_span * rate_fraction, rate_at_pointer, 1e-12) << c.what;
        EXPECT_NEAR(after.x_low + x_span * x_fraction, x_at_pointer, 1e-12) << c.what;
        ASSERT_TRUE(wait_for_diagram(*diagram())) << c.what;
    }
    // Out beyond the whole map: it stops there, moved rather than cut.
    for (int notch = 0; notch < 6; ++notch) {
        QWheelEvent wheel(picture_point(column, row),
                          canvas()->mapToGlobal(picture_point(column, row)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        // From a rate span of 1.92, two notches out give 2.4 and 3, the whole width. The other
        // four try to go further and must change nothing.
        QApplication::sendEvent(canvas(), &wheel);
    }
    EXPECT_EQ(diagram()->range(), whole_map());
    expect_shows_core_diagram("zoomed out to the whole map");
}

TEST_F(OrbitDiagramWindowTest, KeyboardCursorMovesAndEnterMovesTheRateBar) {
    // Set before the window opens, so the marker is already at this rate when the first key
    // arrives.
    bar("sb_x")->setValue(500);  // w = 2.5: the cursor starts under the marker
    open_diagram();
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int expected_column;
    };
    // With 800 columns this is 666, the whole part of 666.67.
    const int marker = static_cast<int>(2.5 / 3 * columns());
    // The steps build on each other, so their order matters. From 666 the cursor goes to 667, 677,
    // 676 and back to 666; the first key places it without moving it.
    const Case cases[] = {
        {"the first key puts the cursor on the marker", Qt::Key_Right, {}, marker},
        {"Right moves one column", Qt::Key_Right, {}, marker + 1},
        {"Shift+Right moves ten", Qt::Key_Right, Qt::ShiftModifier, marker + 11},
        {"Left moves one back", Qt::Key_Left, {}, marker + 10},
        {"Shift+Left moves ten back", Qt::Key_Left, Qt::ShiftModifier, marker},
    };
    for (const Case& c : cases) {
        press_in_diagram(canvas(), c.key, c.modifiers);
        EXPECT_EQ(diagram()->cursor_column(), c.expected_column) << c.what;
    }
    // Steps of ten, with two to spare, cross the whole width from any column. With 800 columns
    // that is 82 presses, and the extra ones must leave the cursor at the end.
    for (int press = 0; press < columns() / 10 + 2; ++press) {
        press_in_diagram(canvas(), Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_EQ(diagram()->cursor_column(), columns() - 1) << "stops at the last column";

    press_in_diagram(canvas(), Qt::Key_Left, Qt::ShiftModifier);
    // Ten to the left of the last column: columns() - 1 - 10, which is 789 of 800.
    const int column = columns() - 11;
    ASSERT_EQ(diagram()->cursor_column(), column);
    EXPECT_TRUE(text_line()->text().startsWith("w = ")) << text_line()->text().toStdString();
    press_in_diagram(canvas(), Qt::Key_Return);
    // The cursor stands on a column, but the bar has to take the nearest of its own positions, as
    // it does after a click.
    const int position = nearest_rate_position_exactly(column_rate(0, 3, columns(), column));
    EXPECT_EQ(bar("sb_x")->value(), position);
    EXPECT_EQ(form->plot_state().stored_w, rate_from_position(position));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, ANewRequestSupersedesTheOneBeingComputed) {
    open_diagram();
    // Few columns, so the long request costs time but little memory.
    diagram()->resize(240, diagram()->height());
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    bar("sb_startx")->setValue(30);
    // Enough steps for the work to be still running when the next lines look at it; they do not
    // return to the event loop in between.
    steps()->setValue(400'000);
    EXPECT_TRUE(diagram()->computing());
    // While a computation runs there is no finished result to read, so callers have to wait or
    // check for null.
    EXPECT_EQ(diagram()->finished_result(), nullptr);
    EXPECT_TRUE(text_line()->text().contains("Computing")) << text_line()->text().toStdString();
    steps()->setValue(3000);
    expect_shows_core_diagram("the second request");
    // Looks at the job behind the picture as well, so a late result of the long request cannot
    // pass for the short one.
    EXPECT_EQ(diagram()->finished_result()->job.steps, 3000);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, LongWorkShowsProgress) {
    open_diagram();
    diagram()->resize(240, diagram()->height());
    // Rates where nearly every orbit is chaotic, so that no column ends early on a repetition
    // and a million steps take longer than the moment before progress shows, on any machine.
    diagram()->zoom_to({2.6, 3, 0, 4.0 / 3.0});
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    bar("sb_startx")->setValue(30);
    steps()->setValue(1'000'000);
    auto* progress = diagram()->findChild<QProgressBar*>(QStringLiteral("progress"));
    // Checked straight after the change. Short computations would make the bar flicker if it
    // appeared at once.
    EXPECT_FALSE(progress->isVisible()) << "not at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return progress->isVisible(); }, 10'000));
    auto* cancel = diagram()->findChild<QPushButton*>(QStringLiteral("cancel"));
    EXPECT_TRUE(cancel->isVisible()) << "Cancel stands beside the progress";
    // The short request replaces the long one, so the test does not sit through a million steps
    // for each column.
    steps()->setValue(1500);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(cancel->isVisible());
}

TEST_F(OrbitDiagramWindowTest, ClosingWhileComputingStopsTheWork) {
    open_diagram();
    diagram()->resize(240, diagram()->height());
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    bar("sb_startx")->setValue(30);
    steps()->setValue(1'000'000);
    // Closing has to meet work in progress; with a finished diagram the test would show nothing
    // about stopping it.
    ASSERT_TRUE(diagram()->computing());
    QPointer<OrbitDiagramWindow> window(diagram());
    window->close();
    // The limit of ten seconds is generous, but a close that let the long computation run to its
    // end could still exceed it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10'000));
    // Form1 goes on as before.
    bar("sb_x")->setValue(580);
    EXPECT_EQ(form->plot_state().stored_w, rate_from_position(580));

    // And with Form1 itself.
    open_diagram();
    steps()->setValue(1'000'000);
    // Destroys Form1 while the second window is computing. There is no check afterwards: the test
    // passes when the destruction returns without hanging or crashing.
    form.reset();
}

TEST_F(OrbitDiagramWindowTest, ClosingForm1ClosesTheDiagram) {
    QPointer<OrbitDiagramWindow> window(open_diagram());
    click("b_end");
    // b_end closes the form through the event loop, so the diagram's deletion is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10'000));

    // The first form was closed by b_end, so the second half needs a new one, with its errors
    // collected in the same list.
    open_form([this](const QString& message) { errors.append(message); });
    window = open_diagram();
    form.reset();
    // No wait here: destroying the form deletes the diagram before reset() returns.
    EXPECT_TRUE(window.isNull()) << "deleted with Form1";
}

TEST_F(OrbitDiagramWindowTest, ZoomBelowDoublesResolutionIsRefusedWithASay) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // Five columns at a time around w = 2.5 narrows the rates by 160 each zoom; after some
    // seven, 800 neighbouring columns would need more doubles than 2.5 has nearby.
    int zooms = 0;
    // The bound keeps the test from looping forever if no zoom is refused; reaching it fails the
    // check below.
    for (; zooms < 20; ++zooms) {
        const DiagramRange before = diagram()->range();
        // Finds the column where 2.5 lies in the current range. On the whole map with 800 columns
        // it is 666, and it has to be worked out anew after each zoom because the range's edges
        // move.
        const int column = static_cast<int>((2.5 - before.rate_low) /
                                            (before.rate_high - before.rate_low) * columns());
        // Five columns, both ends included. On the whole map they span 3 * 5 / 800 = 0.01875, and
        // after the next zoom about 0.000117.
        drag(picture_point(column - 2, 0), picture_point(column + 2, rows() - 1));
        // A refused zoom leaves the range as it was, and that is how the loop recognises it.
        if (diagram()->range() == before) {
            break;
        }
        ASSERT_TRUE(wait_for_diagram(*diagram())) << "zoom " << zooms;
    }
    // With 800 columns, five zooms leave a span of 3 / 160^5, about 2.9e-11. That is still far
    // wider than 800 neighbouring doubles near 2.5, so a refusal before this would come too early.
    EXPECT_GE(zooms, 5);
    EXPECT_LT(zooms, 20) << "never refused";
    EXPECT_TRUE(text_line()->text().contains("Cannot zoom in further"))
        << text_line()->text().toStdString();
    EXPECT_TRUE(text_line()->text().contains("distinct doubles"))
        << text_line()->text().toStdString();
    const DiagramRange deepest = diagram()->range();
    // The last accepted range must still give each column a rate of its own, so the refusal came
    // neither too late nor after a partial change.
    EXPECT_TRUE(columns_resolvable(deepest.rate_low, deepest.rate_high, columns()));
    expect_shows_core_diagram("the deepest zoom");
    // Backspace still leads back out.
    press_in_diagram(canvas(), Qt::Key_Backspace);
    EXPECT_NE(diagram()->range(), deepest);
    EXPECT_FALSE(text_line()->text().contains("Cannot zoom")) << text_line()->text().toStdString();
}

TEST_F(OrbitDiagramWindowTest, KeyboardCursorKeepsItsRateThroughResizeAndZoom) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // The numbers below hold for 800 columns: column 346 has its middle at 3 * 346.5 / 800 =
    // 1.299375.
    ASSERT_EQ(columns(), 800);
    // Column 346 stands at w = 1.299375.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, picture_point(346, 20));
    const double rate = column_rate(0, 3, 800, 346);
    ASSERT_EQ(diagram()->cursor_column(), 346);
    // Works out the rate afresh from the current range and width at each call, since the test
    // changes both.
    const auto cursor_rate = [&] {
        const DiagramRange& range = diagram()->range();
        return column_rate(range.rate_low, range.rate_high, columns(), diagram()->cursor_column());
    };
    const QSize before = diagram()->size();
    diagram()->resize(before.width() - 307, before.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return columns() == 800 - 307; }));
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    ASSERT_GE(diagram()->cursor_column(), 0);
    // The column nearest to the rate: within half a column's width of it.
    EXPECT_LE(std::abs(cursor_rate() - rate), 3.0 / columns() / 2) << cursor_rate();
    diagram()->resize(before);
    ASSERT_TRUE(QTest::qWaitFor([&] { return columns() == 800; }));
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    EXPECT_EQ(diagram()->cursor_column(), 346);
    // Exact equality holds here because the same column of the same range and width gives the same
    // double.
    EXPECT_EQ(cursor_rate(), rate);

    // In this range the rate falls in column 239, whose middle is 1 + 239.5 / 800 = 1.299375. A
    // cursor that kept its column number 346 would stand near 1.433 instead.
    diagram()->zoom_to({1, 2, 0, 4.0 / 3.0});
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    EXPECT_LE(std::abs(cursor_rate() - rate), 1.0 / columns() / 2) << cursor_rate();
    press_in_diagram(canvas(), Qt::Key_Return);
    EXPECT_EQ(bar("sb_x")->value(), nearest_rate_position_exactly(rate)) << "1.300, not 1.130";
}

TEST_F(OrbitDiagramWindowTest, TickLabelsAreWholeApartAndClearOfTheTitleAtDeepZoom) {
    open_diagram();
    struct Case {
        const char* what;
        DiagramRange range;
    };
    // Narrow ranges need many digits to tell neighbouring ticks apart, and long labels are what
    // run into the title, the picture and each other.
    const Case cases[] = {
        {"x about 1e-8 wide", {2.9, 3, 1.0016284, 1.00162841}},
        {"w about 4e-13 wide", {2.5699243024560, 2.5699243024564, 0.5, 1}},
        {"both narrow", {2.5699243024560, 2.5699243024564, 1.0016284, 1.00162841}},
        // Where the title "x" touched "1.000000012" and sat inside the "1" of "1.00000000035".
        {"x about 2e-8 wide around 1", {1.3, 2, 0.99999999, 1.00000001}},
        {"x about 5e-10 wide around 1", {1.3, 2, 0.99999999975, 1.00000000025}},
    };
    const QFontMetrics metrics = canvas()->fontMetrics();
    for (const Case& c : cases) {
        diagram()->zoom_to(c.range);
        // The zoom must take the range unaltered; if it were adjusted, the labels checked below
        // would belong to another case.
        ASSERT_EQ(diagram()->range(), c.range) << c.what;
        ASSERT_TRUE(wait_for_diagram(*diagram())) << c.what;
        const QRect area = canvas()->picture_area();
        for (const AxisLabel& label : canvas()->value_labels()) {
            // A rectangle narrower than its text would cut off digits, and a cut number reads as a
            // different value.
            EXPECT_GE(label.rect.width(), metrics.horizontalAdvance(label.text)) << c.what;
            EXPECT_GE(label.rect.left(), 0) << c.what << ": " << label.text.toStdString();
            EXPECT_LT(label.rect.right(), area.left()) << c.what;
            // The label is grown by one pixel on each side before the test, so touching counts as
            // a collision too.
            EXPECT_FALSE(label.rect.adjusted(-1, -1, 1, 1).intersects(canvas()->value_title_rect()))
                << c.what << ": the title touches " << label.text.toStdString();
            EXPECT_GE(label.rect.left(), focus_frame_width + 2)
                << c.what << ": " << label.text.toStdString() << " at the focus frame";
        }
        EXPECT_GE(canvas()->value_title_rect().left(), focus_frame_width + 2) << c.what;
        const std::vector<AxisLabel> rates = canvas()->rate_labels();
        // Without this, an axis with no labels at all would pass the loop below.
        EXPECT_FALSE(rates.empty()) << c.what;
        for (std::size_t i = 0; i < rates.size(); ++i) {
            EXPECT_GE(rates[i].rect.width(), metrics.horizontalAdvance(rates[i].text)) << c.what;
            EXPECT_GE(rates[i].rect.left(), 0) << c.what;
            EXPECT_LT(rates[i].rect.right(), canvas()->width()) << c.what;
            if (i > 0) {
                // Comparing neighbours is enough to find an overlap, as the labels are listed from
                // left to right.
                EXPECT_LT(rates[i - 1].rect.right(), rates[i].rect.left())
                    << c.what << ": " << rates[i - 1].text.toStdString() << " over "
                    << rates[i].text.toStdString();
            }
        }
        // The strip's columns stand under the picture's, whatever room the labels take.
        EXPECT_EQ(diagram()
                      ->findChild<QWidget*>(QStringLiteral("lyapunov_strip"))
                      ->mapTo(diagram(), QPoint(area.left(), 0))
                      .x(),
                  canvas()->mapTo(diagram(), area.topLeft()).x())
            << c.what;
    }
}

TEST_F(OrbitDiagramWindowTest, TheDiagramShowsItsFocusAndTakesTheKeysHoweverItGotIt) {
    open_diagram();
    // The frame's colour comes from the palette, so the test does not depend on the desktop's
    // theme.
    const QColor frame = canvas()->palette().color(QPalette::Highlight);
    const auto framed = [&] {
        // Takes one pixel in the middle of the top edge, one row in, where the focus frame runs
        // and the picture does not reach.
        return QColor(canvas()->grab().toImage().pixel(canvas()->width() / 2, 1)) == frame;
    };
    // Into the steps box, then back: by Tab, and by a click on the strip beside the picture.
    press_in_diagram(steps(), Qt::Key_5);
    // Typing into the steps box must really have moved the focus there, or the missing frame would
    // prove nothing.
    ASSERT_TRUE(steps()->hasFocus());
    EXPECT_FALSE(framed()) << "no frame while the steps box has the keys";
    QTest::keyClick(steps(), Qt::Key_Backtab);
    EXPECT_TRUE(canvas()->hasFocus());
    EXPECT_TRUE(framed());

    steps()->setFocus();
    ASSERT_FALSE(canvas()->hasFocus());
    auto* strip = diagram()->findChild<QWidget*>(QStringLiteral("lyapunov_strip"));
    // The strip does not keep the focus for itself: a click on it hands the keys to the canvas.
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(canvas()->hasFocus()) << "a click on the strip";
    drag(picture_point(10, 10), picture_point(60, 90));
    ASSERT_NE(diagram()->range(), whole_map());
    // Sent to whichever widget holds the focus and not to the canvas by name, so the key arrives
    // only if the click and the drag left the focus in the right place.
    QTest::keyClick(diagram()->focusWidget(), Qt::Key_Home);
    EXPECT_EQ(diagram()->range(), whole_map()) << "Home reaches the diagram";
}

TEST_F(OrbitDiagramWindowTest, TheTextLineFollowsThePointerAndThenTheCursor) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const auto line_rate = [&] { return exact_line_rate(); };
    press_in_diagram(canvas(), Qt::Key_Right);  // the cursor on the marker
    const int cursor = diagram()->cursor_column();
    ASSERT_GE(cursor, 0);
    // A wheel turn with the pointer resting on column 200: the new picture's column 200.
    const QPoint at = picture_point(200, rows() / 2);
    QTest::mouseMove(canvas(), at);
    QWheelEvent wheel(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // No mouse move follows the wheel, so the line has to be worked out again from where the
    // pointer rests.
    QApplication::sendEvent(canvas(), &wheel);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    const DiagramRange& range = diagram()->range();
    // The same pixel now stands for another rate. The expected value therefore uses the zoomed
    // range, though the column is still 200.
    EXPECT_EQ(line_rate(), column_rate(range.rate_low, range.rate_high, columns(), 200))
        << text_line()->text().toStdString();
    // The pointer leaves: the keyboard cursor's column.
    QEvent leave(QEvent::Leave);
    // The leave event is sent by hand, because mouseMove() here moves the pointer over the canvas
    // and does not take it out.
    QApplication::sendEvent(canvas(), &leave);
    ASSERT_GE(diagram()->cursor_column(), 0);
    // The cursor's column is asked for again and not taken from before the wheel turn: the zoom
    // moves the cursor to the column nearest to its rate.
    EXPECT_EQ(line_rate(),
              column_rate(range.rate_low, range.rate_high, columns(), diagram()->cursor_column()))
        << text_line()->text().toStdString();
}

TEST_F(OrbitDiagramWindowTest, NewAxesAtOnceColumnsAsTheyComeAndCancelKeepsThePicture) {
    open_diagram();
    diagram()->resize(240, diagram()->height());
    bar("sb_startx")->setValue(30);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // A copy, not a pointer: finished_result() is null while the next computation runs, and the
    // comparison comes after that.
    const DiagramResult before = *diagram()->finished_result();
    const DiagramRange zoomed{2.6, 3, 0, 4.0 / 3.0};
    // Both ways of stopping must end in the same state. The second round can start from the same
    // picture because the first put it back.
    for (const char* how : {"Esc", "Cancel"}) {
        // The steps and the range both change, so cancelling has two settings to restore.
        steps()->setValue(1'000'000);
        diagram()->zoom_to(zoomed);
        ASSERT_TRUE(diagram()->computing()) << how;
        EXPECT_EQ(canvas()->axes_range(), zoomed) << how << ": the new range's axes at once";
        // The columns that repeat come early and show before the rest are done.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QImage shown = canvas()->grab(canvas()->picture_area()).toImage();
                for (int x = 0; x < shown.width(); ++x) {
                    for (int y = 0; y < shown.height(); ++y) {
                        // White is the empty background and (200, 0, 0) the rate marker. Any other
                        // colour inside the picture area means that a computed column has been
                        // drawn.
                        if (QColor(shown.pixel(x, y)) != QColor(Qt::white) &&
                            QColor(shown.pixel(x, y)) != QColor(200, 0, 0)) {
                            return true;
                        }
                    }
                }
                return false;
            },
            20'000))
            << how;
        // The columns just seen must belong to a picture still in the making; if the work were
        // done, there would be nothing to cancel.
        ASSERT_TRUE(diagram()->computing()) << how;
        if (std::string(how) == "Esc") {
            QTest::keyClick(steps(), Qt::Key_Escape);
        } else {
            auto* cancel = diagram()->findChild<QPushButton*>(QStringLiteral("cancel"));
            // The button appears with the progress after a short delay, so it cannot be clicked
            // straight away.
            ASSERT_TRUE(QTest::qWaitFor([&] { return cancel->isVisible(); }, 10'000));
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        EXPECT_FALSE(diagram()->computing()) << how;
        const DiagramResult* kept = diagram()->finished_result();
        ASSERT_NE(kept, nullptr) << how;
        // The kept result must belong to the old job, and the range, the steps box and the axes
        // must agree with it. Otherwise the window would show one picture under the settings of
        // another.
        EXPECT_EQ(kept->job, before.job) << how;
        EXPECT_TRUE(kept->image.pixels == before.image.pixels) << how;
        EXPECT_EQ(diagram()->range(), before.job.range) << how;
        EXPECT_EQ(steps()->value(), before.job.steps) << how;
        EXPECT_EQ(canvas()->axes_range(), before.job.range) << how;
        EXPECT_TRUE(text_line()->text().contains("Stopped")) << text_line()->text().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, TheStoppedSayGoesWhenTheNextComputationStarts) {
    open_diagram();
    diagram()->resize(240, diagram()->height());
    bar("sb_startx")->setValue(30);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    steps()->setValue(999'997);
    diagram()->zoom_to({2.6, 3, 0, 4.0 / 3.0});
    ASSERT_TRUE(diagram()->computing());
    QTest::keyClick(steps(), Qt::Key_Escape);
    ASSERT_TRUE(text_line()->text().startsWith("Stopped")) << text_line()->text().toStdString();
    // A small step count finishes quickly; what matters is that a new computation starts after the
    // stop.
    steps()->setValue(100);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    EXPECT_FALSE(text_line()->text().contains("Stopped")) << text_line()->text().toStdString();
}

TEST_F(OrbitDiagramWindowTest, RateActionsTakeTheColumnTheLineReadsNeverOneThePointerLeft) {
    open_diagram();
    bar("sb_startx")->setValue(50);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // Nothing below changes the range, the start or the steps, so this stays the diagram on show
    // throughout the test.
    const DiagramResult& result = *diagram()->finished_result();
    const auto rate = [&](int column) {
        return result.columns[static_cast<std::size_t>(column)].w;
    };
    const auto copied = [] { return QApplication::clipboard()->text(); };
    const auto series_windows = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            count += qobject_cast<TimeSeriesWindow*>(window) != nullptr ? 1 : 0;
        }
        return count;
    };

    // Pointed at: the line shows the rate to the digits that tell the column from the next ones
    // and r beside it; Copy Rate takes the exact rate.
    const int column = 333;
    QTest::mouseMove(canvas(), picture_point(column, 20));
    // The neighbours' rates decide how many digits are needed: enough that the text cannot be
    // taken for the column on either side.
    const std::string shown = telling_rate_text(
        rate(column), std::vector{rate(column - 1), rate(column + 1)}, system_number_format());
    EXPECT_TRUE(text_line()->text().startsWith(QString::fromStdString(
        "w = " + shown + " (r = " + textbook_rate_text(shown, system_number_format()) + "): ")))
        << text_line()->text().toStdString();
    // The line's rate is shorter than the text that gives the exact double back, which is why
    // copying and the tip use the long form.
    EXPECT_LT(shown.size(), round_trip_text(rate(column), system_number_format()).size());
    press_in_diagram(canvas(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied().toDouble(), rate(column)) << copied().toStdString();
    EXPECT_EQ(exact_line_rate(), rate(column));

    // The pointer leaves without a keyboard cursor: nothing is read, and the keys say so.
    QApplication::clipboard()->clear();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(canvas(), &leave);
    press_in_diagram(canvas(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(series_windows(), 0);
    // The refusal is written in the text line and no error box is opened, as the empty error list
    // at the end confirms.
    EXPECT_TRUE(text_line()->text().contains("Point at a column"))
        << text_line()->text().toStdString();
    press_in_diagram(canvas(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(copied().isEmpty()) << copied().toStdString();

    // With the keyboard cursor, its column.
    press_in_diagram(canvas(), Qt::Key_Right);
    const int cursor = diagram()->cursor_column();
    ASSERT_GE(cursor, 0);
    press_in_diagram(canvas(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copied().toDouble(), rate(cursor));
    // The menu opened over a column is about that column, though the pointer leaves for it.
    EXPECT_FALSE(use_context_menu(canvas(), QStringLiteral("Copy Rate")).isEmpty());
    // use_context_menu() clicks in the middle of the canvas. The left edge of the picture area is
    // subtracted because canvas coordinates include the margin with the value labels.
    EXPECT_EQ(copied().toDouble(),
              rate(canvas()->rect().center().x() - canvas()->picture_area().left()));
    press_in_diagram(canvas(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(series_windows(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramWindowTest, ZoomEntriesAreDisabledWhereTheyWouldDoNothing) {
    open_diagram();
    auto* back = diagram()->findChild<QAction*>(QStringLiteral("zoom_back"));
    auto* whole = diagram()->findChild<QAction*>(QStringLiteral("whole_map"));
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(whole->isEnabled());
    // The key still answers with a message although the menu entry is disabled, so the user learns
    // why nothing happened.
    press_in_diagram(canvas(), Qt::Key_Backspace);
    EXPECT_TRUE(text_line()->text().contains("Nothing to zoom back to"))
        << text_line()->text().toStdString();
    drag(picture_point(10, 10), picture_point(60, 90));
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(whole->isEnabled());
    EXPECT_FALSE(text_line()->text().contains("Nothing")) << text_line()->text().toStdString();
    press_in_diagram(canvas(), Qt::Key_Home);
    EXPECT_EQ(diagram()->range(), whole_map());
    EXPECT_FALSE(whole->isEnabled());
    // Home puts the zoomed range on the history, so the map is whole and there is still somewhere
    // to go back to.
    EXPECT_TRUE(back->isEnabled()) << "Home is a step Backspace undoes";
}

TEST_F(OrbitDiagramWindowTest, OneTurnOfTheWheelIsOneStepBack) {
    open_diagram();
    const QPoint at = picture_point(columns() / 3, rows() / 3);
    // The notches follow one another without a pause, and so count as a single turn of the wheel.
    for (int notch = 0; notch < 5; ++notch) {
        QWheelEvent wheel(at, canvas()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas(), &wheel);
    }
    ASSERT_NE(diagram()->range(), whole_map());
    const double span = diagram()->range().rate_high - diagram()->range().rate_low;
    // Five notches leave 3 * 0.32768 = 0.98304 of the rates, so none was dropped when they were
    // joined into one step.
    EXPECT_NEAR(span, 3 * std::pow(0.8, 5), 1e-12) << "every notch zooms";
    press_in_diagram(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(diagram()->range(), whole_map());
}

TEST_F(OrbitDiagramWindowTest, ReopenedWindowKeepsTheZoomTheStepsAndTheCascadesSwitches) {
    open_diagram();
    drag(picture_point(100, 10), picture_point(300, 200));
    const DiagramRange zoomed = diagram()->range();
    ASSERT_NE(zoomed, whole_map());
    steps()->setValue(2500);
    diagram()->findChild<QAction*>(QStringLiteral("colour_by_period"))->trigger();
    QPointer<OrbitDiagramWindow> window(diagram());
    window->close();
    // The old window has to be gone, or the checks below could read its widgets and not those of
    // the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 10'000));
    open_diagram();
    EXPECT_EQ(diagram()->range(), zoomed);
    EXPECT_EQ(steps()->value(), 2500);
    EXPECT_TRUE(diagram()->findChild<QAction*>(QStringLiteral("colour_by_period"))->isChecked());
    // The switch that was not touched must come back off, so the two are remembered separately.
    EXPECT_FALSE(diagram()->findChild<QAction*>(QStringLiteral("period_doublings"))->isChecked());
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    EXPECT_EQ(diagram()->shown_picture()->colours, DiagramColours::by_period);
    // Triggering a checked action unchecks it, which returns the diagram to its usual colours
    // before it is compared with the core's.
    diagram()->findChild<QAction*>(QStringLiteral("colour_by_period"))->trigger();
    expect_shows_core_diagram("reopened");
    press_in_diagram(canvas(), Qt::Key_Backspace);
    EXPECT_EQ(diagram()->range(), whole_map()) << "the history came along";
}

class OrbitDiagramSaveTest : public OrbitDiagramWindowTest {
protected:
    void SetUp() override {
        // The base class has to run first: it provides the form from which open_diagram() opens
        // the window.
        OrbitDiagramWindowTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        open_diagram();
        // Replaces the file dialog, which would otherwise block the test. The lambda reads answer
        // when it is called, so a test can set a new path before each save.
        diagram()->set_file_chooser(
            [this](const QString& caption, const QString& suggested_name, const QString& filter) {
                asked.append({caption, suggested_name, filter});
                return answer;
            });
        bar("sb_startx")->setValue(50);
        ASSERT_TRUE(wait_for_diagram(*diagram()));
    }

    QString in_folder(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Removed with its contents when the fixture is destroyed, so saved files do not reach the
    // next test.
    QTemporaryDir folder;
    QString answer;
    // One list of caption, suggested name and filter for each time the chooser was called; an
    // empty list means the user was not asked.
    QList<QStringList> asked;
};

TEST_F(OrbitDiagramSaveTest, DiagramMenuOffersZoomCopySaveAndTheCascadeWithTheirKeys) {
    // An empty choice closes the menu without picking anything, so this reads the entries and
    // changes nothing. The key follows its entry after a tab.
    EXPECT_EQ(use_context_menu(canvas(), {}),
              (QStringList{"Zoom Back\tBackspace", "Whole Map\tHome", "----",
                           "Copy Picture\tCtrl+Shift+C", "Save Picture As…\tCtrl+S",
                           "Save Table As…\tCtrl+Shift+S", "----", "Period Doublings\tCtrl+B",
                           "Cascade…", "Colour by Period", "----", "Copy Rate\tCtrl+C",
                           "Time Series at This Rate\tCtrl+T", "----", "Help\tF1"}));
}

TEST_F(OrbitDiagramSaveTest, SavesArePngOfTheCoresPictureAndItsTable) {
    const CoreDiagram expected = expected_diagram();
    // The table is built as the window should write it: the header and then one row for each
    // column, from left to right.
    std::string table = orbit_table_header();
    for (const Orbit& orbit : expected.columns) {
        table += orbit_table_row(orbit);
    }
    struct Case {
        const char* what;
        bool by_key;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* menu_entry;
        QStringList question;
        QByteArray bytes;
    };
    // The texts stored in the PNG are part of the expected bytes, so the comparison covers the
    // settings written into the file as well as the pixels.
    const QByteArray png = png_bytes(
        expected.image.width, expected.image.height, expected.image.pixels.data(),
        diagram_palette(),
        diagram_picture_texts(picture_settings(*diagram()->finished_result(), expected.image)));
    const Case cases[] = {
        {"picture by Ctrl+S",
         true,
         Qt::Key_S,
         Qt::ControlModifier,
         "",
         {"Save Picture As…", "orbit-diagram-w0-3-x0.50.png", "PNG image (*.png)"},
         png},
        {"picture by the menu",
         false,
         Qt::Key_S,
         {},
         "Save Picture As…",
         {"Save Picture As…", "orbit-diagram-w0-3-x0.50.png", "PNG image (*.png)"},
         png},
        {"table by Ctrl+Shift+S",
         true,
         Qt::Key_S,
         Qt::ControlModifier | Qt::ShiftModifier,
         "",
         {"Save Table As…", "orbit-diagram-w0-3-x0.50.csv", "CSV table (*.csv)"},
         QByteArray::fromStdString(table)},
        {"table by the menu",
         false,
         Qt::Key_S,
         {},
         "Save Table As…",
         {"Save Table As…", "orbit-diagram-w0-3-x0.50.csv", "CSV table (*.csv)"},
         QByteArray::fromStdString(table)},
    };
    for (const Case& c : cases) {
        answer = in_folder("saved");
        // Cleared for each case, so the size of 1 below means that this save asked exactly once.
        asked.clear();
        if (c.by_key) {
            // The key goes to the steps box, not the canvas, so the shortcuts must work wherever
            // the focus is in the window.
            press_in_diagram(steps(), c.key, c.modifiers);
        } else {
            use_context_menu(canvas(), QString::fromUtf8(c.menu_entry));
        }
        ASSERT_EQ(asked.size(), 1) << c.what;
        EXPECT_EQ(asked[0], c.question) << c.what;
        EXPECT_TRUE(file_bytes(answer) == c.bytes) << c.what;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// The picture and the table the window saves are the ones the command line writes for the same
// range, start, steps and size: one computation and one drawing on both sides.
TEST_F(OrbitDiagramSaveTest, CommandLineWritesTheSameFilesAsTheWindow) {
    answer = in_folder("window.png");
    press_in_diagram(steps(), Qt::Key_S, Qt::ControlModifier);
    // The chooser returns whatever answer holds at the time, so it has to change before the second
    // save or the table would replace the picture.
    answer = in_folder("window.csv");
    press_in_diagram(steps(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();

    // The command line draws at the size it is given, so it must be the picture area's and not the
    // window's.
    const QString size = QStringLiteral("%1x%2").arg(columns()).arg(rows());
    // The program runs inside the temporary folder, so the plain names line.png and line.csv end
    // up beside the window's files.
    const testing::ProgramResult run = testing::run_program(
        {"--orbit-diagram", "line.png", "--rates", "0:3", "--start", "0.5", "--steps",
         QString::number(steps()->value()), "--size", size, "--table", "line.csv"},
        folder.path());
    ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
    EXPECT_TRUE(file_bytes(in_folder("line.png")) == file_bytes(in_folder("window.png")))
        << "size " << size.toStdString();
    EXPECT_TRUE(file_bytes(in_folder("line.csv")) == file_bytes(in_folder("window.csv")));
    // The picture names the options that drew it again.
    const testing::PngChunks chunks = testing::png_chunks(file_bytes(in_folder("window.png")));
    EXPECT_EQ(chunks.texts.at("cobweb options"),
              "--orbit-diagram <file> --rates 0:3 --start 0.5 --steps " +
                  std::to_string(steps()->value()) + " --size " + size.toStdString());
}

// A picture the command line cannot draw (zoomed in x, or coloured by period) names its
// settings, without options.
TEST_F(OrbitDiagramSaveTest, APictureTheCommandLineCannotDrawNamesItsSettingsOnly) {
    // The x range is narrowed here, and the options seen in the command line test set a rate range
    // but no x range.
    diagram()->zoom_to({2.5, 3, 0.25, 1.25});
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    answer = in_folder("zoomed.png");
    press_in_diagram(steps(), Qt::Key_S, Qt::ControlModifier);
    const testing::PngChunks zoomed = testing::png_chunks(file_bytes(answer));
    ASSERT_TRUE(zoomed.well_formed);
    const std::string size = std::to_string(columns()) + " x " + std::to_string(rows());
    // N = 1500 is the step count the window opens with, as this test does not change it.
    EXPECT_EQ(zoomed.texts.at("Description"),
              "w 2.5 to 3, x 0.25 to 1.25, x0 = 0.5, N = 1500, " + size + " pixels");
    EXPECT_EQ(zoomed.texts.count("cobweb options"), 0U);

    // Back to the whole map first, so that the colouring alone is the reason for the missing
    // options in the second half.
    diagram()->zoom_to(whole_map());
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    diagram()->findChild<QAction*>(QStringLiteral("colour_by_period"))->trigger();
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    answer = in_folder("coloured.png");
    press_in_diagram(steps(), Qt::Key_S, Qt::ControlModifier);
    const testing::PngChunks coloured = testing::png_chunks(file_bytes(answer));
    EXPECT_EQ(coloured.texts.at("Description"),
              "w 0 to 3, x 0 to 1.3333333333333333, x0 = 0.5, N = 1500, " + size +
                  " pixels, coloured by period");
    EXPECT_EQ(coloured.texts.count("cobweb options"), 0U);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramSaveTest, CopyPicturePutsTheCoresPixelsOnTheClipboard) {
    const CoreDiagram expected = expected_diagram();
    // Overwrites the clipboard with text before each copy, so an image left from earlier cannot
    // satisfy the check.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    press_in_diagram(canvas(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // The clipboard may hand the image back in another pixel format, and QImage counts images of
    // different formats as unequal.
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              image_of(expected.image));
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    use_context_menu(canvas(), QStringLiteral("Copy Picture"));
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              image_of(expected.image));
}

TEST_F(OrbitDiagramSaveTest, FailedSaveShowsTheReasonAndKeepsTheOldFile) {
    answer = in_folder("kept.png");
    const QByteArray old_bytes("the old file");
    {
        // The inner block closes the file, so the old bytes are on the disk before the save
        // begins.
        QFile old(answer);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(old_bytes);
    }
    {
        // A picture needs more than 100 bytes, so the write fails partway. The block lifts the
        // limit again before the next save, which must fail for its own reason.
        const FileSizeLimit limit(100);
        press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
    }
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Cannot save " + answer)) << errors[0].toStdString();
    // The failed write must not have touched the existing file, neither emptying it nor leaving
    // part of the new picture in it.
    EXPECT_EQ(file_bytes(answer), old_bytes);

    // The folder named here does not exist, so this save fails on opening the file and not on
    // writing to it.
    answer = in_folder("missing/table.csv");
    press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].startsWith("Cannot save " + answer)) << errors[1].toStdString();
}

TEST_F(OrbitDiagramSaveTest, AKeptPictureIsSavedUnderItsOwnStart) {
    diagram()->resize(240, diagram()->height());
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    // The long request is set up before the start bar moves, so the move meets work in progress
    // and does not finish a picture for the new start.
    steps()->setValue(1'000'000);
    bar("sb_startx")->setValue(30);
    ASSERT_TRUE(diagram()->computing());
    // Stopping brings back the last finished picture, which belongs to the earlier start, while
    // the bar stays at its new position.
    diagram()->cancel_computation();
    ASSERT_NE(diagram()->finished_result(), nullptr);
    answer = in_folder("kept.png");
    press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1);
    // The picture was computed from x0 = 0.50; the start bar has moved to 0.30 since.
    EXPECT_TRUE(asked[0][1].endsWith("-x0.50.png")) << asked[0][1].toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(OrbitDiagramSaveTest, SavingAndCopyingWaitForTheFinishedDiagram) {
    diagram()->resize(240, diagram()->height());
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    steps()->setValue(400'000);
    ASSERT_TRUE(diagram()->computing());
    answer = in_folder("early.png");
    for (const char* name : {"copy_picture", "save_picture", "save_table"}) {
        const auto* action = diagram()->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        // The entries are disabled while there is no finished diagram to take out, and their tips
        // say when they will work.
        EXPECT_FALSE(action->isEnabled()) << name;
        EXPECT_TRUE(action->toolTip().contains("when the diagram is computed"))
            << action->toolTip().toStdString();
    }
    press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
    // The key must not even open the file question, since there would be nothing to write once the
    // user had answered.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(errors.isEmpty()) << "no error box: " << errors.join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(answer));
    // A quick request replaces the long one, and the same entry and key must then work without
    // reopening the window.
    steps()->setValue(1500);
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    EXPECT_TRUE(diagram()->findChild<QAction*>(QStringLiteral("save_picture"))->isEnabled());
    press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(QFile::exists(answer));
}

}  // namespace
}  // namespace cobweb
