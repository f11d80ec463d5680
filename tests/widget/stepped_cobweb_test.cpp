// The cobweb step by step (F10) and played (F5): a run that reaches its end leaves exactly
// b_zeichne's history, pixels and error; what ends a run early; the ring that marks the last
// step on the screen and never in the picture.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>

#include "form_fixture.h"
#include "menu_file_helpers.h"
#include "window/picture_image.h"
#include "window/plot_box.h"
#include "window/stepped_cobweb.h"

namespace cobweb {
namespace {

// What the user set up before the cobweb: the bars and whether b_graph was clicked.
struct BarSetup {
    const char* what;
    std::optional<int> graph_position;  // none: no graph since start
    int rate_position;                  // where the rate bar stands for the cobweb
    int start_position;
};

class SteppedCobwebTest : public FormTest {
protected:
    SteppedCobweb& stepper() const { return *form->findChild<SteppedCobweb*>(); }
    PlotBox& pb() const { return *control<PlotBox>("pb"); }

    void prepare(const BarSetup& setup) {
        open_form([this](const QString& message) { errors.append(message); });
        set_up(setup);
    }

    void set_up(const BarSetup& setup) {
        errors.clear();
        if (setup.graph_position) {
            bar("sb_x")->setValue(*setup.graph_position);
            click("b_graph");
        }
        bar("sb_x")->setValue(setup.rate_position);
        bar("sb_startx")->setValue(setup.start_position);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // A window-wide key, pressed where the focus is.
    void key(Qt::Key which) const { QTest::keyClick(QApplication::focusWidget(), which); }

    struct Outcome {
        QStringList history;
        QImage picture;
        QStringList errors;
    };
    Outcome outcome() const { return {history(), picture_image(form->picture()), errors}; }

    Outcome with_b_zeichne(const BarSetup& setup) {
        prepare(setup);
        click("b_zeichne");
        return outcome();
    }
};

void expect_same(const auto& actual, const auto& expected, const char* what) {
    EXPECT_EQ(actual.history, expected.history) << what;
    EXPECT_TRUE(actual.picture == expected.picture) << what << ": the pixels differ";
    EXPECT_EQ(actual.errors, expected.errors) << what;
}

const BarSetup finished_runs[] = {
    {"x0 = 0 repeats the start point at step 1", 580, 580, 0},
    {"a cycle of four", 500, 500, 30},
    {"1500 steps without a repetition", 580, 580, 50},
    {"a diverging run stops with an error", 600, 600, 200},
    {"scale 5: the error comes after the step's line", 0, 600, 200},
    {"no graph yet: division by zero at the start", std::nullopt, 580, 50},
};

TEST_F(SteppedCobwebTest, SteppedToItsEndItLeavesExactlyWhatBZeichneLeaves) {
    for (const BarSetup& setup : finished_runs) {
        const Outcome expected = with_b_zeichne(setup);
        prepare(setup);
        int presses = 0;
        do {
            key(Qt::Key_F10);
            ++presses;
            if (stepper().running()) {
                ASSERT_EQ(history().size(), 1 + presses) << setup.what << ": one line a step";
                ASSERT_TRUE(errors.isEmpty()) << setup.what;
            }
        } while (stepper().running() && presses <= 1500);
        expect_same(outcome(), expected, setup.what);
        EXPECT_FALSE(pb().marker().has_value()) << setup.what;
        EXPECT_TRUE(shown_plot() == picture_image(form->picture())) << setup.what;
        // The next F10 starts a new run from the start.
        if (expected.errors.isEmpty()) {
            key(Qt::Key_F10);
            EXPECT_EQ(history().mid(0, 2), expected.history.mid(0, 2)) << setup.what;
        }
    }
}

TEST_F(SteppedCobwebTest, PlayedToItsEndItLeavesExactlyWhatBZeichneLeaves) {
    for (const BarSetup& setup : {finished_runs[1], finished_runs[3]}) {
        const Outcome expected = with_b_zeichne(setup);
        // The timer must have stopped before the error box shows: it is modal and would
        // otherwise see more steps behind it.
        QList<bool> playing_at_error;
        open_form([this, &playing_at_error](const QString& message) {
            errors.append(message);
            playing_at_error.append(stepper().playing());
        });
        set_up(setup);
        form->findChild<QAction*>(QStringLiteral("play_speed_50"))->trigger();
        EXPECT_EQ(stepper().steps_per_second(), 50);
        key(Qt::Key_F5);
        EXPECT_TRUE(stepper().playing() || !stepper().running()) << setup.what;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !stepper().running(); }, 60'000)) << setup.what;
        EXPECT_FALSE(stepper().playing()) << setup.what;
        expect_same(outcome(), expected, setup.what);
        EXPECT_EQ(playing_at_error, QList<bool>(expected.errors.size(), false)) << setup.what;
        form.reset();  // before the list its reporter writes to goes
    }
}

TEST_F(SteppedCobwebTest, SecondF5PausesAndF10GoesOnFromThere) {
    const BarSetup setup = finished_runs[1];
    const Outcome expected = with_b_zeichne(setup);
    prepare(setup);
    form->findChild<QAction*>(QStringLiteral("play_speed_2"))->trigger();
    key(Qt::Key_F5);  // plays, its first step at once
    EXPECT_TRUE(stepper().playing());
    key(Qt::Key_F5);  // pauses
    EXPECT_FALSE(stepper().playing());
    ASSERT_TRUE(stepper().running());
    const QStringList paused = history();
    QTest::qWait(1200);  // more than two steps' time at this speed: none may come
    EXPECT_EQ(history(), paused);
    while (stepper().running()) {
        key(Qt::Key_F10);
    }
    expect_same(outcome(), expected, setup.what);
}

TEST_F(SteppedCobwebTest, SpeedSetsTheTimersPace) {
    auto* timer = stepper().findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 100) << "10 steps a second at start";
    for (const int speed : SteppedCobweb::speeds) {
        form->findChild<QAction*>(QStringLiteral("play_speed_%1").arg(speed))->trigger();
        EXPECT_EQ(stepper().steps_per_second(), speed);
        EXPECT_EQ(timer->interval(), 1000 / speed);
        EXPECT_TRUE(
            form->findChild<QAction*>(QStringLiteral("play_speed_%1").arg(speed))->isChecked());
    }
}

TEST_F(SteppedCobwebTest, BarsAndButtonsEndTheRun) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"moving the rate bar", [this] { bar("sb_x")->setValue(501); }},
        {"moving the start bar", [this] { bar("sb_startx")->setValue(31); }},
        {"b_graph", [this] { click("b_graph"); }},
        {"b_zeichne", [this] { click("b_zeichne"); }},
    };
    for (const Case& c : cases) {
        prepare(finished_runs[1]);
        key(Qt::Key_F5);
        key(Qt::Key_F10);
        ASSERT_TRUE(stepper().running()) << c.what;
        c.act();
        EXPECT_FALSE(stepper().running()) << c.what;
        EXPECT_FALSE(stepper().playing()) << c.what;
        EXPECT_FALSE(pb().marker().has_value()) << c.what;
        // A new run from the bars as they are now.
        const ReferenceRun fresh = reference_cobweb(form->plot_state(), bar("sb_startx")->value());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        key(Qt::Key_F10);
        EXPECT_EQ(history(), fresh.lines.mid(0, 2)) << c.what;
    }
}

TEST_F(SteppedCobwebTest, PlayingWaitsWhileAModalBoxIsOpen) {
    // An error box or a save dialog is modal: no step may be drawn behind it.
    prepare(finished_runs[2]);  // 1500 steps: it does not end while the test watches
    form->findChild<QAction*>(QStringLiteral("play_speed_50"))->trigger();
    key(Qt::Key_F5);
    QDialog box(form.get());
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    const QStringList before = history();
    QTest::qWait(300);  // some fifteen steps' time at this speed
    EXPECT_EQ(history(), before);
    EXPECT_TRUE(stepper().playing());
    box.close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return history().size() > before.size(); }, 10'000));
    stepper().end_run();
}

TEST_F(SteppedCobwebTest, RingShowsOnTheScreenOnlyWhileTheRunGoesOn) {
    prepare(finished_runs[1]);
    key(Qt::Key_F10);
    ASSERT_TRUE(pb().marker().has_value());
    const QImage picture = picture_image(form->picture());
    const QImage shown = shown_plot();
    // The ring adds white pixels on the screen around the step's point, and nothing else.
    int ring_pixels = 0;
    for (int y = 0; y < 440; ++y) {
        for (int x = 0; x < 440; ++x) {
            if (shown.pixel(x, y) != picture.pixel(x, y)) {
                ++ring_pixels;
                EXPECT_EQ(shown.pixel(x, y) & 0xFFFFFFu, 0xFFFFFFu) << x << ", " << y;
                EXPECT_LE((QPoint(x, y) - *pb().marker()).manhattanLength(), 10) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(ring_pixels, 0);
    // Copying takes the picture, without the ring.
    form->findChild<QAction*>(QStringLiteral("copy_picture"))->trigger();
    EXPECT_TRUE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32) ==
                picture);
    bar("sb_startx")->setValue(31);
    EXPECT_TRUE(shown_plot() == picture_image(form->picture()));
}

TEST_F(SteppedCobwebTest, MenuOffersTheStepsWithTheirKeys) {
    QStringList seen;
    for (const QAction* action : control<QWidget>("pb")->actions()) {
        seen.append(entry(*action));
    }
    for (const char* expected : {"Step Cobweb\tF10", "Play Cobweb\tF5", "Play Speed"}) {
        EXPECT_TRUE(seen.contains(QString::fromUtf8(expected))) << expected;
    }
    for (const char* name : {"step_cobweb", "play_cobweb"}) {
        EXPECT_TRUE(form->actions().contains(form->findChild<QAction*>(QString::fromLatin1(name))))
            << name << " works anywhere in the window";
    }
}

}  // namespace
}  // namespace cobweb
