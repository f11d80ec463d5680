// Thousands of seeded random user actions on one window, each followed by a check of
// everything the window shows against the core computed on its own.

#include <QRegularExpression>
#include <QTest>
#include <cstdint>
#include <random>

#include "form_fixture.h"
#include "model/graph.h"
#include "model/plot_state.h"
#include "support/test_support.h"
#include "text/number_text.h"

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
    }

    void act() {
        const int roll = pick(0, 99);
        if (roll == 0) {
            // A fresh window has no scale yet: its first cobweb divides by zero.
            open_form([this](const QString& message) { errors.append(message); });
            last_run_failed_ = false;
        } else if (roll <= 25) {
            move_bar("sb_x");
        } else if (roll <= 55) {
            move_bar("sb_startx");
        } else if (roll <= 70) {
            graph();
        } else {
            cobweb();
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
        if (lines.size() == 1 || last_run_failed_) {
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
};

TEST_F(RandomActionsTest, WindowStaysConsistentThroughThousandsOfActions) {
    const std::uint64_t seed = testing::test_seed("random user actions");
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
