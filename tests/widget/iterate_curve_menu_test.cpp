// "Iterate Curve" in pb's menu: the chosen f^K is drawn as b_graph would draw it, at once when a
// graph is shown and with every later graph; None leaves the picture exactly the graph's.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

#include "form_fixture.h"
#include "menu_file_helpers.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "plot/raster_surface.h"
#include "window/picture_image.h"
#include "window/stepped_cobweb.h"

namespace cobweb {
namespace {

// Checks pb's iterate entries by comparing the form's picture, pixel for pixel, with one painted
// apart from the form by the same model calls. The fixture finds an entry by object name and
// paints the reference from the rate bar's current position, so a test sets sb_x before asking for
// it. Tests trigger the entry's action directly and press the form's buttons around it, which
// shows what a choice changes at once and what waits for b_graph.
class IterateCurveMenuTest : public FormTest {
protected:
    QAction* entry_for(const char* name) const {
        return form->findChild<QAction*>(QString::fromLatin1(name));
    }

    // The graph b_graph draws at the rate bar's position, with `iterations`, on its own.
    QImage expected_graph(std::optional<int> iterations) const {
        // This state is fresh and has seen none of the form's bar changes, so the rate has to be
        // filled in from the bar by hand.
        PlotState state;
        state.stored_w = rate_from_position(bar("sb_x")->value());
        graph_command(state, bar("sb_x")->value());
        RasterSurface surface;
        draw_graph(surface, state, iterations);
        return picture_image(surface);
    }
};

TEST_F(IterateCurveMenuTest, ChoosingRedrawsTheShownGraphWithTheCurve) {
    struct Case {
        const char* entry;
        std::optional<int> iterations;
    };
    const Case cases[] = {{"iterate_2", 2},
                          {"iterate_3", 3},
                          {"iterate_4", 4},
                          {"iterate_8", 8},
                          {"iterate_none", std::nullopt}};
    bar("sb_x")->setValue(580);
    click("b_graph");
    // Puts a cobweb on the picture. The reference holds the graph alone, so the first choice has
    // to clear these lines as well as add its curve.
    click("b_zeichne");
    for (const Case& c : cases) {
        // The positions are 220, 280, 340, 580 and, for None, 160. Each differs from the one
        // before, so a picture left from the previous case cannot match.
        bar("sb_x")->setValue(c.iterations.value_or(1) * 60 + 100);  // a rate of its own
        entry_for(c.entry)->trigger();
        EXPECT_TRUE(entry_for(c.entry)->isChecked()) << c.entry;
        EXPECT_TRUE(picture_image(form->picture()) == expected_graph(c.iterations)) << c.entry;
        EXPECT_EQ(form->plot_state().scale_units,
                  [&] {
                      PlotState state;
                      graph_command(state, bar("sb_x")->value());
                      return state.scale_units;
                  }())
            << c.entry << ": the scale is b_graph's";
        // b_graph keeps drawing the chosen curve.
        click("b_graph");
        EXPECT_TRUE(picture_image(form->picture()) == expected_graph(c.iterations)) << c.entry;
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(IterateCurveMenuTest, WithoutAGraphChoosingDrawsNothingUntilBGraph) {
    const QImage blank = picture_image(form->picture());
    entry_for("iterate_2")->trigger();
    EXPECT_TRUE(picture_image(form->picture()) == blank);
    EXPECT_EQ(button("b_graph")->text(), "b_graph");
    // A scale of 0 shows that the choice left the plot state alone too, not just the pixels.
    EXPECT_EQ(form->plot_state().scale_units, 0);
    click("b_graph");
    EXPECT_TRUE(picture_image(form->picture()) == expected_graph(2));
}

TEST_F(IterateCurveMenuTest, CobwebIsDrawnOverTheCurve) {
    bar("sb_x")->setValue(480);
    bar("sb_startx")->setValue(30);
    entry_for("iterate_2")->trigger();
    click("b_graph");
    click("b_zeichne");
    PlotState state;
    state.stored_w = rate_from_position(480);
    graph_command(state, 480);
    RasterSurface surface;
    // The graph goes onto the surface before the cobweb, because later drawing covers earlier
    // drawing where they cross.
    draw_graph(surface, state, 2);
    MemoryHistory lines;
    cobweb_command(state, 30, surface, lines);
    EXPECT_TRUE(picture_image(form->picture()) == picture_image(surface));
}

TEST_F(IterateCurveMenuTest, ChoosingEndsAStepRun) {
    bar("sb_x")->setValue(500);
    click("b_graph");
    form->activateWindow();
    // focusWidget() is null while no window of the program is active, so the key needs this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    auto* stepper = form->findChild<SteppedCobweb*>();
    // Without a run in progress the last check would pass without proving anything.
    ASSERT_TRUE(stepper->running());
    entry_for("iterate_3")->trigger();
    EXPECT_FALSE(stepper->running());
}

TEST_F(IterateCurveMenuTest, MenuListsTheCurvesOneChecked) {
    QAction* submenu = entry_for("iterate_curve");
    ASSERT_NE(submenu, nullptr);
    EXPECT_TRUE(control<QWidget>("pb")->actions().contains(submenu));
    ASSERT_NE(submenu->menu(), nullptr);
    EXPECT_EQ(entries(submenu->menu()->actions()), (QStringList{"None", "f²", "f³", "f⁴", "f⁸"}));
    int checked = 0;
    for (const QAction* action : submenu->menu()->actions()) {
        checked += action->isChecked() ? 1 : 0;
    }
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(entry_for("iterate_none")->isChecked());
}

}  // namespace
}  // namespace cobweb
