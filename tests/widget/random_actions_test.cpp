// Thousands of seeded random user actions on one window, its orbit diagram, its time series and
// the help, each followed by a check of everything the window shows against the core computed on
// its own. Among them the cobweb step by step and played, and the iterate curve's menu.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <random>

#include "cascade/cascade.h"
#include "diagram_fixture.h"
#include "diagram_window/cascade_table_window.h"
#include "diagram_window/diagram_files.h"
#include "form_fixture.h"
#include "help_window/help_action.h"
#include "help_window/help_window.h"
#include "menu_file_helpers.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "model/plot_state.h"
#include "orbit/orbit_table.h"
#include "orbit/period_colours.h"
#include "output/png_file.h"
#include "support/test_support.h"
#include "text/number_text.h"
#include "time_series_window/series_canvas.h"
#include "time_series_window/time_series_window.h"
#include "window/picture_image.h"
#include "window/stepped_cobweb.h"
#include "window/time_series_opener.h"

namespace cobweb {
namespace {

class RandomActionsTest : public FormTest {
protected:
    int pick(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    void move_bar(const char* name) {
        QScrollBar* scroll = bar(name);
        if (pick(0, 1) == 0) {
            scroll->setValue(pick(0, scroll->maximum()));
            return;
        }
        static const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                       Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        QTest::keyClick(scroll, keys[pick(0, 7)]);
    }

    void graph() {
        PlotState expected_state = form->plot_state();
        const std::string caption = graph_command(expected_state, bar("sb_x")->value());
        click("b_graph");
        EXPECT_EQ(button("b_graph")->text(), QString::fromStdString(caption));
        EXPECT_EQ(form->plot_state().scale_units, expected_state.scale_units);
        check_graph_picture();
    }

    // The picture right after a graph: the graph and the chosen iterate curve, as the core
    // draws them.
    void check_graph_picture() {
        PlotState state;
        state.stored_w = form->plot_state().stored_w;
        graph_command(state, bar("sb_x")->value());
        RasterSurface expected;
        draw_graph(expected, state, iterations_);
        EXPECT_TRUE(picture_image(form->picture()) == picture_image(expected))
            << "graph at " << bar("sb_x")->value() << " with f^" << iterations_.value_or(1);
    }

    void choose_iterate_curve() {
        static const std::optional<int> choices[] = {std::nullopt, 2, 3, 4, 8};
        const std::optional<int> choice = choices[pick(0, 4)];
        const QString name =
            choice ? QStringLiteral("iterate_%1").arg(*choice) : QStringLiteral("iterate_none");
        const bool graph_shown = form->plot_state().scale_units != 0;
        const QImage before = picture_image(form->picture());
        form->findChild<QAction*>(name)->trigger();
        iterations_ = choice;
        if (graph_shown) {
            check_graph_picture();
        } else {
            EXPECT_TRUE(picture_image(form->picture()) == before) << "no graph to redraw";
        }
    }

    SteppedCobweb& stepper() const { return *form->findChild<SteppedCobweb*>(); }

    void press_window_key(Qt::Key key) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    // F10, or F5 twice (play, then pause): either way the run goes on by one step or more.
    void step_cobweb(bool play) {
        const qsizetype errors_before = errors.size();
        if (!stepper().running()) {
            stepped_ = reference_cobweb(form->plot_state(), bar("sb_startx")->value());
        }
        if (play) {
            static const int speeds[] = {2, 10, 50};
            form->findChild<QAction*>(QStringLiteral("play_speed_%1").arg(speeds[pick(0, 2)]))
                ->trigger();
            press_window_key(Qt::Key_F5);
            if (stepper().playing()) {
                press_window_key(Qt::Key_F5);
            }
            EXPECT_FALSE(stepper().playing());
        } else {
            press_window_key(Qt::Key_F10);
        }
        check_stepped_run(errors_before);
    }

    // A run that goes on shows a beginning of the whole run's lines; one that ended shows all
    // of them and its error, if it had one.
    void check_stepped_run(qsizetype errors_before) {
        if (stepper().running()) {
            const QStringList lines = history();
            EXPECT_EQ(lines, stepped_.lines.mid(0, lines.size()));
            // Every line may be shown already when the next step is the one that fails: the
            // run ends only when that step is taken, as b_zeichne's run ends at its error.
            if (stepped_.error.isEmpty()) {
                EXPECT_LT(lines.size(), stepped_.lines.size());
            } else {
                EXPECT_LE(lines.size(), stepped_.lines.size());
            }
            EXPECT_EQ(errors.size(), errors_before);
            last_run_failed_ = false;
            run_left_open_ = true;
            return;
        }
        run_left_open_ = false;
        EXPECT_EQ(history(), stepped_.lines);
        if (stepped_.error.isEmpty()) {
            EXPECT_EQ(errors.size(), errors_before);
        } else {
            ASSERT_EQ(errors.size(), errors_before + 1);
            EXPECT_EQ(errors.back(), stepped_.error);
        }
        last_run_failed_ = !stepped_.error.isEmpty();
    }

    void cobweb() {
        const qsizetype errors_before = errors.size();
        const ReferenceRun expected =
            reference_cobweb(form->plot_state(), bar("sb_startx")->value());
        click("b_zeichne");
        EXPECT_EQ(history(), expected.lines);
        if (expected.error.isEmpty()) {
            EXPECT_EQ(errors.size(), errors_before);
        } else {
            ASSERT_EQ(errors.size(), errors_before + 1);
            EXPECT_EQ(errors.back(), expected.error);
        }
        last_run_failed_ = !expected.error.isEmpty();
        run_left_open_ = false;
    }

    void act() {
        const int roll = pick(0, 100);
        if (roll == 0) {
            // A fresh window has no scale yet: its first cobweb divides by zero.
            open_form([this](const QString& message) { errors.append(message); });
            last_run_failed_ = false;
            run_left_open_ = false;
            iterations_.reset();
        } else if (roll <= 22) {
            move_bar("sb_x");
        } else if (roll <= 48) {
            move_bar("sb_startx");
        } else if (roll <= 60) {
            graph();
        } else if (roll <= 76) {
            cobweb();
        } else if (roll <= 86) {
            step_cobweb(false);
        } else if (roll <= 88) {
            step_cobweb(true);
        } else if (roll <= 91) {
            choose_iterate_curve();
        } else if (roll <= 96) {
            diagram_action();
        } else if (roll <= 99) {
            time_series_action();
        } else {
            help_action();
        }
    }

    // F1 in Form1 or the diagram's window, with the focus anywhere: the one help window comes
    // up, or the open one comes back; sometimes Esc closes it again.
    void help_action() {
        HelpWindow* before = open_help_window();
        QWidget* window = form.get();
        QWidget* target = pick(0, 1) == 0 ? static_cast<QWidget*>(bar("sb_startx")) : memo();
        if (diagram() != nullptr && pick(0, 1) == 0) {
            window = diagram();
            target = diagram()->findChild<QWidget*>(QStringLiteral("diagram"));
        }
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        target->setFocus();
        QTest::keyClick(target, Qt::Key_F1);
        HelpWindow* help = open_help_window();
        ASSERT_NE(help, nullptr);
        if (before != nullptr) {
            EXPECT_EQ(help, before);
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(help));
        EXPECT_TRUE(help->text().contains("Wiederholung"));
        if (pick(0, 1) == 0) {
            QTest::keyClick(help, Qt::Key_Escape);
            EXPECT_FALSE(help->isVisible());
            // The closed window deletes itself once the events come round, as they do for a
            // user before the next key; until then it would still count as the open one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(open_help_window(), nullptr);
        }
    }

    TimeSeriesWindow* time_series() const {
        const auto* opener = form->findChild<TimeSeriesOpener*>();
        return opener != nullptr ? opener->window() : nullptr;
    }

    // Opens the time series by its key, small, with its saves going to the test's folder.
    void open_time_series() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(bar("sb_x"), Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(time_series(), nullptr);
        time_series()->resize(400, 300);
        time_series()->set_file_chooser([this](const QString&, const QString&, const QString&) {
            return folder_.filePath(QStringLiteral("saved"));
        });
    }

    // One thing a user does in the time series' window, checked against the core.
    void time_series_action() {
        if (time_series() == nullptr || pick(0, 9) == 0) {
            open_time_series();
        }
        TimeSeriesWindow& window = *time_series();
        auto* canvas = window.findChild<SeriesCanvas*>(QStringLiteral("series"));
        switch (pick(0, 4)) {
            case 0:
                window.findChild<QSpinBox*>(QStringLiteral("steps"))->setValue(pick(10, 3000));
                break;
            case 1:
                window.findChild<QComboBox*>(QStringLiteral("second_start"))
                    ->setCurrentIndex(pick(0, second_start_choice_count() - 1));
                break;
            case 2: {
                ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished_result() != nullptr; }));
                const QPoint at = SeriesCanvas::picture_origin() +
                                  QPoint(pick(0, canvas->picture_size().width() - 1), 40);
                QWheelEvent wheel(at, canvas->mapToGlobal(at), {}, {0, 120 * pick(-2, 3)},
                                  Qt::NoButton, {}, Qt::NoScrollPhase, false);
                QApplication::sendEvent(canvas, &wheel);
                break;
            }
            case 3:
                canvas->setFocus();
                QTest::keyClick(canvas, pick(0, 1) == 0 ? Qt::Key_Home : Qt::Key_Backspace);
                break;
            case 4: {
                // A new N cancelled at once keeps the series shown before.
                ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished_result() != nullptr; }));
                const std::vector<double> before = window.finished_result()->series->values;
                window.findChild<QSpinBox*>(QStringLiteral("steps"))->setValue(pick(10, 3000));
                window.cancel_computation();
                ASSERT_NE(window.finished_result(), nullptr);
                EXPECT_EQ(window.finished_result()->series->values, before);
                break;
            }
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.finished_result() != nullptr; }, 60'000));
        const SeriesResult& shown = *window.finished_result();
        const TimeSeriesRequest& request = shown.job.request;
        EXPECT_EQ(request.rate, rate_from_position(bar("sb_x")->value()));
        EXPECT_EQ(request.start, start_from_position(bar("sb_startx")->value()));
        EXPECT_EQ(shown.series->values, compute_time_series(request).values);
        EXPECT_GE(shown.picture.steps.first, 0);
        EXPECT_LE(shown.picture.steps.last, shown.series->last_step());
    }

    OrbitDiagramWindow* diagram() const { return diagram_of(*form); }

    // Opens the diagram by its key, small so that its computations stay short, with its saves
    // going to the test's folder.
    void open_diagram() {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // Form1's own saves are not among the actions: a save dialog would wait for a user.
        form->set_file_chooser([this](const QString& caption, const QString&, const QString&) {
            ADD_FAILURE() << "Form1 asked: " << caption.toStdString();
            return QString();
        });
        QTest::keyClick(bar("sb_x"), Qt::Key_D, Qt::ControlModifier);
        ASSERT_NE(diagram(), nullptr);
        diagram()->resize(360, 300);
        diagram()->set_file_chooser([this](const QString&, const QString&, const QString&) {
            return folder_.filePath(QStringLiteral("saved"));
        });
    }

    void diagram_key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        // Told outright: while the cascade's table (the diagram's child window) is active,
        // the diagram counts as active already and asking for it would change nothing.
        QApplication::setActiveWindow(diagram());
        ASSERT_TRUE(QTest::qWaitForWindowActive(diagram()));
        QWidget* canvas = diagram()->findChild<QWidget*>(QStringLiteral("diagram"));
        canvas->setFocus();
        ASSERT_EQ(QApplication::activeWindow(), diagram());
        ASSERT_EQ(QApplication::focusWidget(), canvas);
        QTest::keyClick(canvas, key, modifiers);
    }

    // One thing a user does in the diagram's window, checked against the core.
    void diagram_action() {
        if (diagram() == nullptr || pick(0, 9) == 0) {
            open_diagram();
        }
        ASSERT_TRUE(wait_for_diagram(*diagram()));
        const DiagramResult& shown = *diagram()->finished_result();
        auto* canvas = diagram()->findChild<DiagramCanvas*>(QStringLiteral("diagram"));
        const QRect area = canvas->picture_area();
        const int column = pick(0, shown.image.width - 1);
        const QPoint point = area.topLeft() + QPoint(column, pick(0, shown.image.height - 1));
        switch (pick(0, 11)) {
            case 0: {
                QTest::mouseClick(canvas, Qt::LeftButton, {}, point);
                const double w = shown.columns[static_cast<std::size_t>(column)].w;
                EXPECT_EQ(bar("sb_x")->value(), nearest_rate_position_exactly(w)) << hex(w);
                break;
            }
            case 1:
                diagram_key(Qt::Key_Home);
                EXPECT_EQ(diagram()->range(), whole_map());
                break;
            case 2:
                diagram_key(Qt::Key_Backspace);
                break;
            case 3:
                diagram_key(pick(0, 1) == 0 ? Qt::Key_Left : Qt::Key_Right,
                            pick(0, 1) == 0 ? Qt::NoModifier : Qt::ShiftModifier);
                EXPECT_GE(diagram()->cursor_column(), 0);
                EXPECT_LT(diagram()->cursor_column(), shown.image.width);
                break;
            case 4:
                diagram_key(Qt::Key_Return);
                break;
            case 5: {
                const QPoint other =
                    area.topLeft() + QPoint(pick(0, area.width() - 1), pick(0, area.height() - 1));
                QTest::mousePress(canvas, Qt::LeftButton, {}, point);
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, other);
                const DiagramRange range = diagram()->range();
                EXPECT_FALSE(unresolvable_reason(range, area.width(), area.height()).has_value());
                break;
            }
            case 6:
            case 7:
            case 8:
                take_diagram_out(pick(6, 8));
                break;
            case 9:
                toggle_period_doublings();
                break;
            case 10:
                toggle_colour_by_period();
                break;
            case 11:
                choose_cascade_row();
                break;
        }
    }

    QAction* diagram_action_named(const char* name) const {
        return diagram()->findChild<QAction*>(QString::fromLatin1(name));
    }

    void toggle_period_doublings() {
        const bool was = diagram_action_named("period_doublings")->isChecked();
        diagram_key(Qt::Key_B, Qt::ControlModifier);
        EXPECT_NE(diagram_action_named("period_doublings")->isChecked(), was);
        if (was) {
            EXPECT_TRUE(diagram()
                            ->findChild<DiagramCanvas*>(QStringLiteral("diagram"))
                            ->doubling_marks()
                            .empty());
        }
    }

    void toggle_colour_by_period() {
        QAction* colours = diagram_action_named("colour_by_period");
        colours->trigger();
        ASSERT_TRUE(wait_for_diagram(*diagram()));
        EXPECT_EQ(diagram()->shown_picture()->colours,
                  colours->isChecked() ? DiagramColours::by_period : DiagramColours::grey);
    }

    // Opens the cascade's table and chooses a random row with Enter: the diagram then shows a
    // range around the row's rate.
    void choose_cascade_row() {
        diagram_action_named("cascade_table")->trigger();
        auto* rows = diagram()->findChild<QTableWidget*>(QStringLiteral("cascade_rows"));
        ASSERT_NE(rows, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return rows->rowCount() > 0; }, 60'000));
        const int row = pick(0, rows->rowCount() - 1);
        rows->setCurrentCell(row, 0);
        // The table's window is the diagram's child: activating one of the two needs the
        // application told which, or each counts as active while the other has the keys.
        QApplication::setActiveWindow(rows->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(rows->window()));
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Return);
        QApplication::setActiveWindow(diagram());
        const double w = rows->item(row, 3)->text().toDouble();
        EXPECT_LE(diagram()->range().rate_low, w);
        EXPECT_GE(diagram()->range().rate_high, w);
    }

    // Saves or copies the shown diagram and compares it with the core's own.
    void take_diagram_out(int which) {
        ASSERT_TRUE(wait_for_diagram(*diagram()));
        const DiagramResult& shown = *diagram()->finished_result();
        CoreDiagram expected =
            core_diagram(diagram()->range(), start_from_position(bar("sb_startx")->value()),
                         diagram()->findChild<QSpinBox*>(QStringLiteral("steps"))->value(),
                         shown.image.width, shown.image.height);
        if (diagram_action_named("colour_by_period")->isChecked()) {
            expected.image = tinted_by_period(expected.image, expected.columns);
        }
        const std::array<std::uint32_t, 256>& palette = image_palette(expected.image);
        const QString saved = folder_.filePath(QStringLiteral("saved"));
        QFile::remove(saved);
        if (which == 6) {
            diagram_key(Qt::Key_S, Qt::ControlModifier);
            const PictureTexts texts =
                diagram_picture_texts(picture_settings(shown, expected.image));
            EXPECT_TRUE(file_bytes(saved) == png_bytes(expected.image.width, expected.image.height,
                                                       expected.image.pixels.data(), palette,
                                                       texts));
        } else if (which == 7) {
            diagram_key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            std::string table = orbit_table_header();
            for (const Orbit& orbit : expected.columns) {
                table += orbit_table_row(orbit);
            }
            EXPECT_TRUE(file_bytes(saved) == QByteArray::fromStdString(table));
        } else {
            diagram_key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            const QImage copied =
                QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(copied.size(), QSize(expected.image.width, expected.image.height));
            EXPECT_TRUE(std::equal(expected.image.pixels.begin(), expected.image.pixels.end(),
                                   reinterpret_cast<const std::uint32_t*>(copied.constBits()),
                                   [&](std::uint8_t pixel, std::uint32_t colour) {
                                       return palette[pixel] == colour;
                                   }));
        }
    }

    void check_labels_follow_the_bars() {
        const int rate = bar("sb_x")->value();
        const int start = bar("sb_startx")->value();
        EXPECT_EQ(label("l_w")->text(),
                  QString::fromStdString("w: " + fixed_text(rate_from_position(rate), 4, 3)));
        EXPECT_EQ(label("l_startx")->text(),
                  QString::fromStdString("x: " + fixed_text(start_from_position(start), 4, 3)));
        EXPECT_EQ(form->plot_state().stored_w, rate_from_position(rate))
            << hex(form->plot_state().stored_w);
    }

    // "History", the step lines numbered 1..n, then the closing lines of a run that ended
    // normally: none after an error, otherwise "Wiederholung" and/or the array's end.
    void check_history_shape() {
        const QStringList lines = history();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.front(), "History");
        static const QRegularExpression step_line(QStringLiteral("^(\\d+) x: \\S+ y: \\S+$"));
        qsizetype index = 1;
        int step = 0;
        for (; index < lines.size(); ++index) {
            const QRegularExpressionMatch match = step_line.match(lines[index]);
            if (!match.hasMatch()) {
                break;
            }
            ++step;
            ASSERT_EQ(match.captured(1).toInt(), step) << lines[index].toStdString();
        }
        QStringList closing = lines.mid(index);
        if (lines.size() == 1 || last_run_failed_ || run_left_open_) {
            EXPECT_TRUE(closing.isEmpty());
            return;
        }
        QStringList expected;
        if (closing.value(0) == "Wiederholung") {
            expected.append("Wiederholung");
        }
        if (step == 1500) {
            expected.append("Abruch, Ende des Arrays");
        }
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(closing, expected);
    }

    std::mt19937 random_;
    bool last_run_failed_ = false;
    std::optional<int> iterations_;  // the iterate curve chosen in this window
    ReferenceRun stepped_;           // the whole run of the stepped cobweb that goes on
    // The history shows a stepped run that has not reached its end: it may still go on, or a
    // bar or button has left it where it stood.
    bool run_left_open_ = false;
    QTemporaryDir folder_;
};

TEST_F(RandomActionsTest, WindowStaysConsistentThroughThousandsOfActions) {
    const std::uint64_t seed = testing::varying_test_seed("random user actions");
    RecordProperty("seed", std::to_string(seed));
    random_.seed(static_cast<std::mt19937::result_type>(seed));
    constexpr int action_count = 3000;
    for (int action = 0; action < action_count; ++action) {
        act();
        check_labels_follow_the_bars();
        check_history_shape();
        if (HasFailure()) {
            FAIL() << "after action " << action << " with seed " << seed;
        }
    }
}

}  // namespace
}  // namespace cobweb
