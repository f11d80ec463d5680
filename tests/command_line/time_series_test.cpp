// The time series from the command line: which settings are refused and why, how the offset is
// read, and what a run writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <cstdio>
#include <string>

#include "cli/command_line_options.h"
#include "model/plot_state.h"
#include "program_folder.h"
#include "refusal_text.h"
#include "time_series/time_series_image.h"
#include "time_series/time_series_table.h"

namespace cobweb {
namespace {

using testing::ProgramResult;
using TimeSeriesCommandTest = testing::ProgramFolderTest;

// Writes a double exactly, in hexadecimal, so that two finite values give the same string only
// when their bits agree. Unlike ==, it tells -0 from 0, and a failure shows a difference in the
// last bit.
std::string hex(double value) {
    // The longest finite value, such as -0x1.fffffffffffffp+1023, takes 24 characters and the
    // closing zero, so nothing is cut off.
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Runs the program itself for every bad setting and checks all that a caller can observe: the
// status, the one line of error, an empty standard output and a folder without new files.
TEST_F(TimeSeriesCommandTest, BadSettingsAreRefusedWithStatusTwoAndWriteNothing) {
    struct Case {
        const char* what;
        QStringList arguments;  // after "--time-series s.png --table t.csv"
        // Without the line end, which the comparison adds.
        const char* message;
    };
    // Some rows depend on exact numbers. 1.00000000000000001 rounds to the double 1, which is in
    // range, so only a check on the decimal itself refuses it. The offset -5e-324 is paired with
    // start 0 because from 0.5 the sum would round back to 0.5 and stay within 0 to 2. With start
    // 1.5, the offset 0.75 is allowed by itself, but the sum 2.25 is not.
    const Case cases[] = {
        // Rate and start: both needed, each a value its bar shows.
        {"no rate", {"--start", "0.5"}, "--time-series needs --rate"},
        {"no start", {"--rate", "2.9"}, "--time-series needs --start"},
        {"a rate between two steps",
         {"--rate", "2.9013", "--start", "0.5"},
         "--rate 2.9013 is between 2.900 and 2.905"},
        {"a start beyond its bar",
         {"--rate", "2.9", "--start", "2.5"},
         "--start 2.5 is out of range: 0.00 to 2.00"},
        // Steps: 1 .. 1000000, plain digits.
        {"no steps",
         {"--rate", "2.9", "--start", "0.5", "--steps", "0"},
         "--steps 0 is out of range: 1 to 1000000"},
        {"one step too many",
         {"--rate", "2.9", "--start", "0.5", "--steps", "1000001"},
         "--steps 1000001 is out of range: 1 to 1000000"},
        {"steps with an exponent",
         {"--rate", "2.9", "--start", "0.5", "--steps", "1e3"},
         "--steps 1e3 is not a whole number"},
        // Offset: a decimal with an optional exponent, |D| <= 1 exactly, x0 + D in 0 .. 2.
        {"an offset that is no number",
         {"--rate", "2.9", "--start", "0.5", "--offset", "tiny"},
         "--offset tiny is not a number"},
        {"an offset with a comma",
         {"--rate", "2.9", "--start", "0.5", "--offset", "0,001"},
         "--offset 0,001 is not a number (write the decimal point as \".\")"},
        {"hexadecimal",
         {"--rate", "2.9", "--start", "0.5", "--offset", "0x1p-40"},
         "--offset 0x1p-40 is not a number"},
        {"above 1 by less than a double's step: the decimal counts",
         {"--rate", "2.9", "--start", "0.5", "--offset", "1.00000000000000001"},
         "--offset 1.00000000000000001 is out of range: -1 to 1"},
        {"below -1 in the scientific form",
         {"--rate", "2.9", "--start", "1.5", "--offset", "-1.5e0"},
         "--offset -1.5e0 is out of range: -1 to 1"},
        {"a second start above 2",
         {"--rate", "2.9", "--start", "1.5", "--offset", "0.75"},
         "--offset 0.75 puts the second start at 2.25, outside 0 to 2"},
        {"a second start below 0 by the least amount",
         {"--rate", "2.9", "--start", "0", "--offset", "-5e-324"},
         "--offset -5e-324 puts the second start at -5e-324, outside 0 to 2"},
        // Size: WxH, each 16 .. 8000.
        {"too wide",
         {"--rate", "2.9", "--start", "0.5", "--size", "8001x500"},
         "--size 8001x500 is out of range: 16 to 8000 pixels each way"},
        {"no height",
         {"--rate", "2.9", "--start", "0.5", "--size", "800x"},
         "--size 800x is not WIDTHxHEIGHT in pixels"},
        // Options of other outputs.
        {"with the orbit diagram",
         {"--orbit-diagram", "o.png", "--rate", "2.9", "--start", "0.5"},
         "--orbit-diagram does not go with --time-series"},
        {"with the cobweb's picture",
         {"--picture", "p.png", "--rate", "2.9", "--start", "0.5"},
         "--picture does not go with --time-series"},
        {"with the diagram's rates",
         {"--rates", "0:1", "--rate", "2.9", "--start", "0.5"},
         "--rates does not go with --time-series"},
        {"with the cobweb's iterate curve",
         {"--iterate", "2", "--rate", "2.9", "--start", "0.5"},
         "--iterate does not go with --time-series"},
        {"with the cascade's depth",
         {"--depth", "3", "--rate", "2.9", "--start", "0.5"},
         "--depth needs --cascade"},
        {"an offset given twice",
         {"--rate", "2.9", "--start", "0.5", "--offset", "1e-3", "--offset", "1e-4"},
         "--offset is given more than once"},
        // Outputs that cannot be written: refused before any work, nothing left behind.
        {"table onto a pipe",
         {"--rate", "2.9", "--start", "0.5", "--table", "pipe"},
         "Cannot save pipe: Not a regular file"},
    };
    // The last case needs this pipe as its table. It is made before the loop, so every case finds
    // the same folder content. No process reads from it, so a plain open for writing would wait
    // instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    for (const Case& c : cases) {
        QStringList arguments = {"--time-series", "s.png"};
        // A case that names its own table must not get t.csv as well, or the run would have two
        // --table options and no longer test the pipe.
        if (!c.arguments.contains(QStringLiteral("--table"))) {
            arguments << "--table"
                      << "t.csv";
        }
        const ProgramResult result = run(arguments + c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        // The whole error output is compared, so a second message or a warning beside the expected
        // line also fails.
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n') << c.what;
        EXPECT_TRUE(result.out.isEmpty()) << c.what;
        // The listing includes hidden and system entries, so it shows the pipe itself and would
        // also show a temporary file left behind. The folder is shared, so a file left by one case
        // makes the later ones fail too.
        EXPECT_EQ(written_files().join(u' ').toStdString(), "pipe") << c.what;
    }
}

// Here each case gives its complete argument list, since the outputs themselves are what is wrong.
// No pipe is made, so the folder has to stay empty.
TEST_F(TimeSeriesCommandTest, OptionsInTheWrongPlaceAreRefused) {
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message;
    };
    // The file names s.png and ./s.png differ as text but lead to one file, and they must be
    // recognised as such although neither exists yet.
    const Case cases[] = {
        {"an offset for the cobweb",
         {"--rate", "2.9", "--picture", "p.png", "--offset", "1e-3"},
         "--offset needs --time-series"},
        {"a size for the cobweb",
         {"--rate", "2.9", "--picture", "p.png", "--size", "16x16"},
         "--size needs --orbit-diagram or --time-series"},
        {"the series to standard output",
         {"--time-series", "-", "--rate", "2.9", "--start", "0.5"},
         "--time-series needs a file name; only --table writes to standard output"},
        {"picture and table in one file",
         {"--time-series", "s.png", "--table", "./s.png", "--rate", "2.9", "--start", "0.5"},
         "--time-series and --table name the same file: ./s.png"},
        {"into a missing folder",
         {"--time-series", "missing/s.png", "--rate", "2.9", "--start", "0.5"},
         "Cannot save missing/s.png: No such file or directory"},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n') << c.what;
        EXPECT_TRUE(written_files().isEmpty()) << c.what;
    }
}

// The offset is the double nearest to the decimal typed, whatever its form, and the second
// start the double sum; rate and start are the bars' values.
TEST(TimeSeriesOptions, SettingsBecomeTheRequest) {
    // One set of extra settings with the request it must turn into. The expected series lists
    // rate, start, steps and offset in that order.
    struct Case {
        const char* what;
        QStringList settings;
        TimeSeriesRequest series;
        // A width of 0 marks a case that must be refused. No accepted size can be 0, as the least
        // is 16, and the series of such a row is not looked at.
        int width;
        int height;
    };
    // The start is 0.5 throughout, which puts the offsets on the edges: -0.5 brings the second
    // start to exactly 0 and is accepted, while 1.5 would bring it to exactly 2 and is refused
    // only because the offset is above 1. The offset 2^-53 is the gap between 0.5 and the next
    // double, so the sum is a different number; half of it would round back to 0.5.
    const Case cases[] = {
        {"defaults", {}, {rate_from_position(580), 0.5, 100, 0}, 800, 500},
        {"an exponent",
         {"--offset", "1e-12"},
         {rate_from_position(580), 0.5, 100, 1e-12},
         800,
         500},
        {"the same in other digits",
         {"--offset", "0.000000000001000"},
         {rate_from_position(580), 0.5, 100, 1e-12},
         800,
         500},
        {"negative, capital E, a plus sign",
         {"--offset", "-25E+0"},
         {rate_from_position(580), 0.5, 100, 0},
         0,
         0},  // refused: below -1
        {"the next double above 0.5",
         {"--offset", "1.1102230246251565404236316680908203125e-16"},
         {rate_from_position(580), 0.5, 100, 0x1p-53},
         800,
         500},
        {"bounds",
         {"--steps", "1", "--size", "16x8000", "--offset", "-0.5"},
         {rate_from_position(580), 0.5, 1, -0.5},
         16,
         8000},
        {"most steps",
         {"--steps", "1000000", "--offset", "1.5"},
         {rate_from_position(580), 0.5, 1'000'000, 1.5},
         0,
         0},  // refused: above 1
        {"zero offset: no second start",
         {"--offset", "0e5"},
         {rate_from_position(580), 0.5, 100, 0},
         800,
         500},
    };
    for (const Case& c : cases) {
        // Calls the parser directly, without starting the program, so the doubles can be compared
        // before anything is computed or written. The first entry takes the place of the program's
        // name.
        const ParsedArguments parsed = parse_arguments(
            QStringList{"cobweb", "--time-series", "s.png", "--rate", "2.9", "--start", "0.5"} +
            c.settings);
        // Only the fact of the refusal is checked here; the messages are covered by the runs
        // above. The rest of the loop needs a parsed command and is skipped.
        if (c.width == 0) {
            EXPECT_TRUE(std::holds_alternative<Refusal>(parsed)) << c.what;
            continue;
        }
        // Has to stop the test, because std::get throws when the variant holds another type. The
        // refusal's text tells why a case failed.
        ASSERT_TRUE(std::holds_alternative<TimeSeriesCommand>(parsed))
            << c.what << ": " << refusal_text(parsed);
        const TimeSeriesCommand& command = std::get<TimeSeriesCommand>(parsed);
        // The expected rate comes from bar position 580 and not from the literal 2.9, so the
        // parser must arrive at the very double the bar gives.
        EXPECT_EQ(hex(command.series.rate), hex(c.series.rate)) << c.what;
        EXPECT_EQ(hex(command.series.start), hex(c.series.start)) << c.what;
        // Comparing the bits means that 0e5 has to become plain 0 and not -0, and that 1e-12 and
        // 0.000000000001000 have to become one double.
        EXPECT_EQ(hex(command.series.offset), hex(c.series.offset)) << c.what;
        EXPECT_EQ(command.series.steps, c.series.steps) << c.what;
        EXPECT_EQ(command.width, c.width) << c.what;
        EXPECT_EQ(command.height, c.height) << c.what;
        EXPECT_EQ(command.picture_path, QStringLiteral("s.png")) << c.what;
    }
}

// w = 1 from 0.5 and from 0.75 (D = 0.25): every value is a dyadic fraction, worked out by
// hand: x -> x (2 - x).
TEST_F(TimeSeriesCommandTest, TableHasExactlyTheseBytes) {
    // The German locale writes decimals with a comma, which would break a table whose columns are
    // separated by commas. Three steps give four rows, as the start is step 0: 0.5, then 0.5 * 1.5
    // = 0.75, 0.75 * 1.25 = 0.9375 and 0.9375 * 1.0625 = 0.99609375.
    const ProgramResult without = run(
        {"--time-series", "s.png", "--rate", "1", "--start", "0.5", "--steps", "3", "--table", "-"},
        {"LC_ALL=de_DE.UTF-8"});
    ASSERT_EQ(without.exit_code, 0) << without.error.toStdString();
    EXPECT_EQ(without.error, QString());
    // Without an offset the last two columns are empty but keep their commas, so every row has
    // four fields.
    EXPECT_EQ(without.out,
              "n,x,x_offset,distance\n0,0.5,,\n1,0.75,,\n2,0.9375,,\n"
              "3,0.99609375,,\n");
    // The same orbit with a second one started at 0.5 + 0.25 = 0.75. That is step 1 of the first
    // orbit, so x_offset in each row equals x in the row below, and in the first row the distance
    // is 0.75 - 0.5 = 0.25.
    const ProgramResult with = run({"--time-series", "s.png", "--rate", "1", "--start", "0.5",
                                    "--steps", "3", "--offset", "2.5e-1", "--table", "t.csv"});
    ASSERT_EQ(with.exit_code, 0) << with.error.toStdString();
    // Covers both runs in this folder: the first sent its table to standard output and left no
    // file for it.
    EXPECT_EQ(written_files(), (QStringList{"s.png", "t.csv"}));
    EXPECT_EQ(file_bytes("t.csv"),
              "n,x,x_offset,distance\n"
              "0,0.5,0.75,0.25\n"
              "1,0.75,0.9375,0.1875\n"
              "2,0.9375,0.99609375,0.05859375\n"
              "3,0.99609375,0.9999847412109375,0.0038909912109375\n");
}

// With w = 3 the step is x -> 4x - 3x^2. From 2 it gives 8 - 12 = -4, then -16 - 48 = -64, and
// from there the size roughly squares each time until a double overflows in step 10. The table
// ends with that row, although 50 steps were asked for.
TEST_F(TimeSeriesCommandTest, AnOrbitThatRunsAwayEndsAtMinusInfinity) {
    const ProgramResult result = run(
        {"--time-series", "s.png", "--rate", "3", "--start", "2", "--steps", "50", "--table", "-"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    const QList<QByteArray> rows = result.out.split('\n');
    // Stops the test on a shorter table, since the checks below read up to rows[11].
    ASSERT_EQ(rows.size(), 13);  // header, n = 0 .. 10, and nothing after the last line's end
    EXPECT_EQ(rows[1], "0,2,,");
    EXPECT_EQ(rows[2], "1,-4,,");
    EXPECT_EQ(rows[3], "2,-64,,");
    // The header is rows[0], so step n stands in rows[n + 1].
    EXPECT_EQ(rows[11], "10,-inf,,");
}

// The picture has the core's pixels for the same settings, read back by an independent
// decoder; the table goes to standard output only after the picture was written.
TEST_F(TimeSeriesCommandTest, PictureHasTheCoresPixels) {
    const ProgramResult result = run({"--time-series", "s.png", "--rate", "2.9", "--start", "0.37",
                                      "--offset", "1e-9", "--steps", "300", "--size", "400x260"},
                                     {"LC_ALL=C"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    EXPECT_EQ(written_files(), QStringList{"s.png"});
    // Repeats the run's settings through the core: 2.9 is bar position 580, and the offset is
    // passed as the same decimal. The expected picture therefore has to be given the same size and
    // the full range of steps.
    const TimeSeries series = compute_time_series({rate_from_position(580), 0.37, 300, 1e-9});
    const TimeSeriesPicture expected =
        render_time_series(series, all_steps(series), 400, 260, NumberFormat{});
    const QImage picture(folder.filePath("s.png"));
    // Must hold before the loop, which asks for pixels by position and would otherwise read
    // outside a smaller or unreadable image.
    ASSERT_EQ(picture.size(), QSize(400, 260));
    int differing = 0;
    for (int row = 0; row < 260; ++row) {
        for (int column = 0; column < 400; ++column) {
            // The core's image holds one palette index per pixel, row after row: row 2, column 5
            // is at 2 * 400 + 5 = 805. The palette turns the index into the colour that the
            // decoder reports, alpha included.
            const std::uint32_t want =
                time_series_palette()[expected.image
                                          .pixels[static_cast<std::size_t>(row * 400 + column)]];
            // Counted instead of checked one by one, so a wrong picture gives one failure and not
            // up to 104000.
            differing += picture.pixel(column, row) != want ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// Takes the largest number of steps allowed, with a second orbit beside the first. In exact
// arithmetic x -> 4x - 3x^2 maps 0 to 4/3 into itself, so the start 0.3 does not run away early as
// 2 does. Only success and the size are checked, and --size is left out to get the default.
TEST_F(TimeSeriesCommandTest, AMillionStepsAndTheDefaultSize) {
    const ProgramResult result = run({"--time-series", "s.png", "--rate", "3", "--start", "0.3",
                                      "--steps", "1000000", "--offset", "1e-15"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    EXPECT_EQ(QImage(folder.filePath("s.png")).size(), QSize(800, 500));
}

TEST_F(TimeSeriesCommandTest, HelpDescribesTheOptions) {
    const ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    for (const char* part :
         {"--time-series <file>", "--offset <D>",
          "time series' last step N, 1 to 1000000 "
          "(default 100)",
          "for the time series, each 16 to 8000 (default 800x500)", "n, x, x_offset, distance",
          "step limit per column, 1 to 1000000 (default 1500)"}) {
        // Both sides have their white space reduced to single spaces, so the help may wrap its
        // lines or align its columns differently without failing here. A part that is missing does
        // not stop the loop, so all missing parts are reported together.
        EXPECT_TRUE(help.out.simplified().contains(QByteArray(part).simplified())) << part;
    }
}

}  // namespace
}  // namespace cobweb
