// The iterate curve on the command line: where it comes in the picture's drawing, what --iterate
// accepts, and the picture the program writes with it.

#include <gtest/gtest.h>

#include <QFile>

#include "cli/plot_run.h"
#include "core/recording_surface.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "model/iterate_curve.h"
#include "output/png_file.h"
#include "program_folder.h"

namespace cobweb {
namespace {

using testing::RecordingSurface;

// Checks the iterate curve at two levels. The first test builds the expected drawing from the
// model's own functions in the required order and compares the recorded operations with those of
// draw_plot_run. The others run the program: refused options must leave no file, and an accepted
// one must write the same PNG bytes as run_plot's picture encoded in the test process. Both sides
// use bar positions, where 480 and 30 stand for the command line's rate 2.4 and start 0.3.
TEST(IterateCurveOnTheCommandLine, DrawnAfterTheGraphAndBeforeTheCobweb) {
    struct Case {
        const char* why;
        std::optional<int> iterations;
    };
    const Case cases[] = {{"no iterate curve", std::nullopt}, {"f^2", 2}, {"f^8", 8}};
    constexpr int rate_position = 480;  // w = 2.4: a cycle of two
    constexpr int start_position = 30;
    for (const Case& c : cases) {
        PlotState state;
        state.stored_w = rate_from_position(rate_position);
        graph_command(state, rate_position);
        RecordingSurface expected;
        plot_sequence(expected, state);
        // Drawn on the same surface between the graph and the cobweb, because the recorded list
        // keeps the order of the calls. Without a count nothing is added, so the first case also
        // proves that the plain drawing is unchanged.
        if (c.iterations) {
            draw_iterate_curve(expected, state, *c.iterations);
        }
        MemoryHistory expected_history;
        cobweb_command(state, start_position, expected, expected_history);

        RecordingSurface drawn;
        MemoryHistory history;
        EXPECT_FALSE(draw_plot_run(drawn, history, rate_position, start_position, NumberFormat{},
                                   c.iterations));
        EXPECT_EQ(drawn.operations, expected.operations) << c.why;
        EXPECT_EQ(history.lines, expected_history.lines) << c.why;
        // Equal lists would also result if the curve drew nothing on either side. The aqua pen
        // therefore has to occur when a count is given, and must be absent when none is.
        const bool has_iterate_colour = std::find(drawn.operations.begin(), drawn.operations.end(),
                                                  testing::pen(clAqua)) != drawn.operations.end();
        EXPECT_EQ(has_iterate_colour, c.iterations.has_value()) << c.why;
    }
}

using IterateOptionTest = testing::ProgramFolderTest;

// Covers two kinds of refusal: a bad value in an otherwise complete command, and a good value in a
// command where the option has no place.
TEST_F(IterateOptionTest, BadValuesAreRefusedWithStatusTwoAndWriteNothing) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const Case cases[] = {
        {{"--iterate", "1"}, "--iterate 1 is out of range: 2 to 8"},
        {{"--iterate", "9"}, "--iterate 9 is out of range: 2 to 8"},
        {{"--iterate", "0"}, "--iterate 0 is out of range: 2 to 8"},
        {{"--iterate", "99999999999999999999"},
         "--iterate 99999999999999999999 is out of range: 2 to 8"},
        {{"--iterate", "2.0"}, "--iterate 2.0 is not a whole number"},
        {{"--iterate", "-2"}, "--iterate -2 is not a whole number"},
        {{"--iterate", "+2"}, "--iterate +2 is not a whole number"},
        {{"--iterate", " 2"}, "--iterate  2 is not a whole number"},
        {{"--iterate", "two"}, "--iterate two is not a whole number"},
        {{"--iterate", "2", "--iterate", "3"}, "--iterate is given more than once"},
    };
    for (const Case& c : cases) {
        // Rate, start and picture are valid here, so only the iterate option can cause the
        // refusal, and a run that went ahead would leave p.png behind.
        const testing::ProgramResult result =
            run(QStringList{"--rate", "2.4", "--start", "0.3", "--picture", "p.png"} + c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.message;
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n');
        EXPECT_TRUE(written_files().isEmpty()) << c.message;
    }
    // These are whole command lines, since the combination is what is wrong: the value 2 is
    // accepted elsewhere. The first asks for a history but no picture, and h.txt must not be
    // written either.
    const struct {
        QStringList arguments;
        const char* message;
    } misplaced[] = {
        {{"--rate", "2.4", "--iterate", "2", "--history", "h.txt"}, "--iterate needs --picture"},
        {{"--orbit-diagram", "d.png", "--iterate", "2"},
         "--iterate does not go with --orbit-diagram"},
    };
    for (const auto& c : misplaced) {
        const testing::ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.message;
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n');
        EXPECT_TRUE(written_files().isEmpty()) << c.message;
    }
}

TEST_F(IterateOptionTest, WritesThePictureWithTheCurve) {
    for (const int k : {2, 3, 8}) {
        const testing::ProgramResult result = run({"--rate", "2.4", "--start", "0.3", "--iterate",
                                                   QString::number(k), "--picture", "p.png"});
        EXPECT_EQ(result.exit_code, 0) << result.error.toStdString();
        EXPECT_EQ(file_bytes("p.png"), png_bytes(run_plot(480, 30, NumberFormat{}, k).picture,
                                                 cobweb_picture_texts(480, 30, k)))
            << "f^" << k;
    }
    // Leading zeros are read as the same count.
    const testing::ProgramResult padded =
        run({"--rate", "2.4", "--iterate", "004", "--picture", "q.png"});
    EXPECT_EQ(padded.exit_code, 0);
    // This run has no --start, so the expected picture and its texts are both made without a start
    // position, and the curve is checked with no cobweb start given.
    EXPECT_EQ(file_bytes("q.png"), png_bytes(run_plot(480, std::nullopt, NumberFormat{}, 4).picture,
                                             cobweb_picture_texts(480, std::nullopt, 4)));
}

// Looks for the option and its range as literal text, so the help has to name the same 2 to 8 as
// the refusals above.
TEST_F(IterateOptionTest, HelpNamesTheOption) {
    const testing::ProgramResult help = run({"--help"});
    EXPECT_TRUE(help.out.contains("--iterate <K>"));
    EXPECT_TRUE(help.out.contains("f^K, K = 2 to 8"));
}

}  // namespace
}  // namespace cobweb
