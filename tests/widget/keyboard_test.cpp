/*
 * Drives the form by keys and wheel instead of setting results directly. Each test starts with the
 * form as the active window, gives a control the focus where keys are used, sends it events, and
 * reads the outcome from bar values, captions, history or the window's visibility. Bars are
 * checked for direction, step size and limits, buttons for the keys that click them.
 */
#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "form_fixture.h"

namespace cobweb {
namespace {

class KeyboardTest : public FormTest {
protected:
    void SetUp() override {
        // The base class creates the form, so it has to run before the window can be activated.
        FormTest::SetUp();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
};

TEST_F(KeyboardTest, FocusedBarsMoveByTheirStepsAndToTheirEnds) {
    struct Case {
        const char* bar;
        Qt::Key key;
        int from;
        int to;
    };
    // Arrows move by 1 and pages by 20 on sb_x but by 10 on sb_startx. Moves stop at the ends: 590
    // + 20 gives 600, and 5 - 10 gives 0.
    const Case cases[] = {
        {"sb_x", Qt::Key_Right, 200, 201},    {"sb_x", Qt::Key_Left, 200, 199},
        {"sb_x", Qt::Key_Down, 200, 201},     {"sb_x", Qt::Key_Up, 200, 199},
        {"sb_x", Qt::Key_PageDown, 200, 220}, {"sb_x", Qt::Key_PageUp, 200, 180},
        {"sb_x", Qt::Key_Home, 200, 0},       {"sb_x", Qt::Key_End, 200, 600},
        {"sb_x", Qt::Key_Right, 600, 600},    {"sb_x", Qt::Key_Left, 0, 0},
        {"sb_x", Qt::Key_PageDown, 590, 600}, {"sb_startx", Qt::Key_Right, 100, 101},
        {"sb_startx", Qt::Key_Left, 100, 99}, {"sb_startx", Qt::Key_PageDown, 100, 110},
        {"sb_startx", Qt::Key_PageUp, 5, 0},  {"sb_startx", Qt::Key_Home, 100, 0},
        {"sb_startx", Qt::Key_End, 100, 200},
    };
    for (const Case& c : cases) {
        QScrollBar* scroll = bar(c.bar);
        // Set afresh for each case, so no case depends on where the one before it ended.
        scroll->setValue(c.from);
        scroll->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), scroll);
        QTest::keyClick(scroll, c.key);
        EXPECT_EQ(scroll->value(), c.to) << c.bar << " key " << c.key << " from " << c.from;
    }
    // Every move went through the change handlers.
    EXPECT_EQ(label("l_w")->text(), "w: 3.000");
    // The last case of each bar ends at its maximum, 600 / 200 = 3 for the rate and 200 / 100 = 2
    // for the start.
    EXPECT_EQ(label("l_startx")->text(), "x: 2.000");
    EXPECT_EQ(form->plot_state().stored_w, 3.0) << hex(form->plot_state().stored_w);
}

TEST_F(KeyboardTest, WheelDownMovesTowardTheMaximum) {
    QScrollBar* scroll = bar("sb_x");
    const QPoint centre = scroll->rect().center();
    // A delta of 120 is one notch of a common wheel; negative means turned toward the user.
    auto roll = [&](int delta) {
        QWheelEvent wheel(centre, scroll->mapToGlobal(centre), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(scroll, &wheel);
    };
    roll(-120);
    // The distance per notch depends on the system's scroll setting, so only the direction is
    // checked, then the way back to the bar's initial 200.
    EXPECT_GT(scroll->value(), 200);
    const int after_down = scroll->value();
    roll(120);
    EXPECT_EQ(scroll->value(), 200);
    EXPECT_LT(200, after_down);
}

TEST_F(KeyboardTest, ButtonsClickWithSpaceEnterAndReturn) {
    QPushButton* graph = button("b_graph");
    graph->setFocus();
    QTest::keyClick(graph, Qt::Key_Return);
    EXPECT_EQ(graph->text(), "1.000");

    // A new rate makes the second click visible: the caption has to change from 1.000 to 2.320.
    bar("sb_x")->setValue(28);
    QTest::keyClick(graph, Qt::Key_Space);
    EXPECT_EQ(graph->text(), "2.320");

    QPushButton* cobweb = button("b_zeichne");
    cobweb->setFocus();
    // A start at 0 stays at 0 whatever the rate, here 28 / 200 = 0.14, so the run ends after one
    // step.
    bar("sb_startx")->setValue(0);
    // Key_Enter is the key on the number pad, distinct in Qt from Key_Return above.
    QTest::keyClick(cobweb, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(history(), (QStringList{"History", "1 x: 0.000000 y: 0.000000", "Wiederholung"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(KeyboardTest, EndButtonClosesTheWindow) {
    QPushButton* end = button("b_end");
    end->setFocus();
    QTest::keyClick(end, Qt::Key_Return);
    // Closing hides the window but does not delete it, so the fixture's form can still be asked.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(KeyboardTest, EndButtonClickClosesTheWindow) {
    click("b_end");
    EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace cobweb
