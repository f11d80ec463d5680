/*
 * Checks the text a cobweb run leaves in the memo: a heading, numbered steps and closing words, or
 * only the steps reached when an error ends the run. Form tests set the rate, click b_graph, set
 * the start and click b_zeichne, then read the memo back, for long runs against reference_cobweb.
 * The MemoHistory tests use a bare memo and show the buffering: appended lines wait until the
 * history object is destroyed, while clear acts at once.
 */
#include <QPlainTextEdit>
#include <QTextCursor>

#include "form_fixture.h"
#include "model/plot_state.h"
#include "window/memo_history.h"

namespace cobweb {
namespace {

using HistoryTest = FormTest;

// The memo after a run: the lines, each ended by a line break, the caret after the last one.
void expect_memo_ends_after_last_line(const QPlainTextEdit& memo) {
    EXPECT_TRUE(memo.toPlainText().endsWith(u'\n'));
    EXPECT_TRUE(memo.textCursor().atEnd());
}

TEST_F(HistoryTest, ShortRunsReadBackLineByLine) {
    struct Case {
        const char* what;
        int rate_position;
        int start_position;
        QStringList lines;
    };
    // The steps fit y = x + w * x * (1 - x). In the last case w = 400 / 200 = 2 and x0 = 1 + 1/2 =
    // 1.5, hence position 150 and y = 1.5 + 2 * 1.5 * (-0.5) = 0.
    const Case cases[] = {
        {"x0 = 0 repeats the start point",
         200,
         0,
         {"History", "1 x: 0.000000 y: 0.000000", "Wiederholung"}},
        {"x0 = 1 is a fixed point",
         200,
         100,
         {"History", "1 x: 1.000000 y: 1.000000", "2 x: 1.000000 y: 1.000000", "Wiederholung"}},
        {"x0 = 1 + 1/w lands on the axis",
         400,
         150,
         {"History", "1 x: 1.500000 y: 0.000000", "Wiederholung"}},
    };
    for (const Case& c : cases) {
        bar("sb_x")->setValue(c.rate_position);
        click("b_graph");
        bar("sb_startx")->setValue(c.start_position);
        click("b_zeichne");
        EXPECT_EQ(history(), c.lines) << c.what;
        expect_memo_ends_after_last_line(*memo());
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HistoryTest, LongestRunsShowEveryLine) {
    struct Case {
        const char* what;
        int rate_position;
        int start_position;
        int line_count;
        QStringList closing;
    };
    // Heading, 1500 steps and one closing line make 1502 lines; when the last step also repeats a
    // point, both closing lines appear and make 1503.
    const Case cases[] = {
        {"chaotic orbit, no repetition in 1500 steps", 580, 50, 1502, {"Abruch, Ende des Arrays"}},
        {"the 1500th step repeats a point",
         396,
         94,
         1503,
         {"Wiederholung", "Abruch, Ende des Arrays"}},
    };
    for (const Case& c : cases) {
        bar("sb_x")->setValue(c.rate_position);
        click("b_graph");
        bar("sb_startx")->setValue(c.start_position);
        // Taken after b_graph, so the reference starts from the same state as the click below.
        const ReferenceRun expected = reference_cobweb(form->plot_state(), c.start_position);
        click("b_zeichne");
        const QStringList lines = history();
        EXPECT_EQ(lines.size(), c.line_count) << c.what;
        EXPECT_EQ(lines, expected.lines) << c.what;
        // Index 0 is the heading and 1 to 1500 are the steps, so the closing lines start at 1501.
        EXPECT_EQ(lines.mid(1501), c.closing) << c.what;
        expect_memo_ends_after_last_line(*memo());
    }
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(HistoryTest, EachRunReplacesWhatTheMemoHeld) {
    click("b_graph");
    bar("sb_startx")->setValue(0);
    click("b_zeichne");
    memo()->appendPlainText("typed by the user");
    bar("sb_startx")->setValue(100);
    click("b_zeichne");
    EXPECT_EQ(history(), (QStringList{"History", "1 x: 1.000000 y: 1.000000",
                                      "2 x: 1.000000 y: 1.000000", "Wiederholung"}));
}

TEST_F(HistoryTest, ErrorKeepsExactlyTheLinesWrittenBeforeIt) {
    bar("sb_x")->setValue(600);
    click("b_graph");
    bar("sb_startx")->setValue(200);
    click("b_zeichne");
    // With w = 3 the orbit runs away: 2 + 3 * 2 * (-1) = -4, then -4 + 3 * (-4) * 5 = -64. No
    // closing line follows, since the error ends the run before one is written.
    EXPECT_EQ(
        history(),
        (QStringList{"History", "1 x: 2.000000 y: -4.000000", "2 x: -4.000000 y: -64.000000",
                     "3 x: -64.000000 y: -12544.000000", "4 x: -12544.000000 y: -4.72106E8"}));
    expect_memo_ends_after_last_line(*memo());
    EXPECT_EQ(errors, QStringList{"Ungültige Gleitkommaoperation"});
}

TEST(MemoHistory, AppendsAfterALastLineTypedWithoutLineBreak) {
    QPlainTextEdit memo(QStringLiteral("typed"));
    {
        MemoHistory history(memo);
        history.append("first");
        history.append("second");
        // Nothing shows before the command ends.
        EXPECT_EQ(memo.toPlainText(), "typed");
    }
    // A line break goes in before "first", or it would continue the typed line as "typedfirst".
    EXPECT_EQ(memo.toPlainText(), "typed\nfirst\nsecond\n");
    EXPECT_TRUE(memo.textCursor().atEnd());
    {
        MemoHistory history(memo);
        history.append("third");
    }
    // The memo now ended with a line break already, so no empty line may appear before "third".
    EXPECT_EQ(history_lines(memo), (QStringList{"typed", "first", "second", "third"}));
}

TEST(MemoHistory, ClearEmptiesTheMemoAtOnce) {
    // Declared before the history, the memo is destroyed after it, so the line still pending at
    // the end has a living memo to go to.
    QPlainTextEdit memo(QStringLiteral("History"));
    MemoHistory history(memo);
    history.append("dropped");
    history.clear();
    EXPECT_TRUE(memo.toPlainText().isEmpty());
    history.append("History");
}

}  // namespace
}  // namespace cobweb
