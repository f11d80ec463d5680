// The orbit diagram from the command line: which settings are refused and why, how the typed
// numbers become doubles, and what a run writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <stop_token>
#include <string>

#include "cli/command_line_options.h"
#include "cli/orbit_run.h"
#include "orbit/diagram.h"
#include "orbit/orbit_table.h"
#include "process_status.h"
#include "program_folder.h"
#include "refusal_text.h"
#include "support/diagram_columns.h"

namespace cobweb {
namespace {

using testing::blocks_signal;
using testing::ProgramResult;
using OrbitDiagramCommandTest = testing::ProgramFolderTest;

// Writes the double as a hexadecimal literal, which is exact: two values give the same text only
// when they are the same double, down to the last bit. Zero and minus zero compare equal with ==
// but differ here, as 0x0p+0 and -0x0p+0, and a failed check shows the bits that differ.
std::string hex(double value) {
    // Room for the longest finite value: sign, 0x1., 13 hexadecimal digits and an exponent such as
    // p-1022 take about 24 characters.
    char text[40];
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

// Each case is one run of the real program in the same folder, which is not emptied in between, so
// a file left by one refusal also fails the cases after it.
TEST_F(OrbitDiagramCommandTest, BadSettingsAreRefusedWithStatusTwoAndWriteNothing) {
    struct Case {
        const char* what;
        QStringList arguments;  // after "--orbit-diagram o.png --table t.csv"
        // The expected line without its line end, which the comparison adds.
        const char* message;
    };
    // Several cases lie closer to a limit than doubles can tell. Above 2 doubles are 2^-51 (about
    // 4.4e-16) apart, so 3.0000000000000001 would round to 3 and pass a check made after
    // conversion. In 1:1.00000000000000001 the decimals satisfy A < B but both become 1.0, so the
    // column check has to refuse it. From 1 to 1.0000000000001 there are 1e-13 / 2^-52, about 450
    // steps, too few for 8000 columns. The long step count exceeds 2^64, so it must be refused as
    // too large and not wrap to some accepted number.
    const Case cases[] = {
        // Rates: a range A:B of two plain decimals, 0 <= A < B <= 3 on the exact values.
        {"one rate", {"--rates", "1"}, "--rates 1 is not a range A:B of two numbers"},
        {"three rates", {"--rates", "1:2:3"}, "--rates 1:2:3 is not a range A:B of two numbers"},
        {"an empty rate", {"--rates", ":1"}, "--rates :1 is not a range A:B of two numbers"},
        {"an exponent", {"--rates", "1e-1:1"}, "--rates 1e-1:1 is not a range A:B of two numbers"},
        {"hexadecimal",
         {"--rates", "0x1p0:2"},
         "--rates 0x1p0:2 is not a range A:B of two numbers"},
        {"infinity", {"--rates", "0:inf"}, "--rates 0:inf is not a range A:B of two numbers"},
        {"a space", {"--rates", "0: 1"}, "--rates 0: 1 is not a range A:B of two numbers"},
        {"a comma for the point",
         {"--rates", "0,5:1"},
         "--rates 0,5:1 is not a range A:B of two numbers (write the decimal point as \".\")"},
        {"above 3 by less than the double's step: the decimal counts",
         {"--rates", "0:3.0000000000000001"},
         "--rates 0:3.0000000000000001 is out of range: 0 <= A < B <= 3"},
        {"below 0", {"--rates", "-0.001:1"}, "--rates -0.001:1 is out of range: 0 <= A < B <= 3"},
        {"both above 3", {"--rates", "3.5:4"}, "--rates 3.5:4 is out of range: 0 <= A < B <= 3"},
        {"A above B", {"--rates", "2:1"}, "--rates 2:1 needs A < B"},
        {"A equal to B in other digits", {"--rates", "1:1.000"}, "--rates 1:1.000 needs A < B"},
        {"two decimals, one double",
         {"--rates", "1:1.00000000000000001"},
         "--rates 1:1.00000000000000001 is too narrow for 800 columns: neighbouring columns "
         "would get the same rate"},
        {"450 doubles for 8000 columns",
         {"--rates", "1:1.0000000000001", "--size", "8000x16"},
         "--rates 1:1.0000000000001 is too narrow for 8000 columns: neighbouring columns would "
         "get the same rate"},
        // Start: 0 .. 2, exactly.
        {"start above 2 by less than the double's step",
         {"--start", "2.0000000000000001"},
         "--start 2.0000000000000001 is out of range: 0 to 2"},
        {"negative start", {"--start", "-0.5"}, "--start -0.5 is out of range: 0 to 2"},
        {"start with a comma",
         {"--start", "0,5"},
         "--start 0,5 is not a number (write the decimal point as \".\")"},
        {"start not a number", {"--start", "nan"}, "--start nan is not a number"},
        // Steps: 1 .. 1000000, plain digits.
        {"no steps", {"--steps", "0"}, "--steps 0 is out of range: 1 to 1000000"},
        {"one step too many",
         {"--steps", "1000001"},
         "--steps 1000001 is out of range: 1 to 1000000"},
        {"more digits than any count",
         {"--steps", "000123456789012345678901"},
         "--steps 000123456789012345678901 is out of range: 1 to 1000000"},
        {"steps with an exponent", {"--steps", "1e3"}, "--steps 1e3 is not a whole number"},
        {"negative steps", {"--steps", "-5"}, "--steps -5 is not a whole number"},
        {"steps with a point", {"--steps", "100.0"}, "--steps 100.0 is not a whole number"},
        // Size: WxH, each 16 .. 8000.
        {"too wide",
         {"--size", "8001x10"},
         "--size 8001x10 is out of range: 16 to 8000 pixels each way"},
        {"too low",
         {"--size", "800x15"},
         "--size 800x15 is out of range: 16 to 8000 pixels each way"},
        {"nothing", {"--size", "0x0"}, "--size 0x0 is out of range: 16 to 8000 pixels each way"},
        {"no height", {"--size", "800x"}, "--size 800x is not WIDTHxHEIGHT in pixels"},
        {"no width", {"--size", "x500"}, "--size x500 is not WIDTHxHEIGHT in pixels"},
        {"a sign", {"--size", "+800x500"}, "--size +800x500 is not WIDTHxHEIGHT in pixels"},
        {"a capital X", {"--size", "800X500"}, "--size 800X500 is not WIDTHxHEIGHT in pixels"},
        {"three numbers", {"--size", "8x8x8"}, "--size 8x8x8 is not WIDTHxHEIGHT in pixels"},
        // The options themselves.
        {"option given twice",
         {"--steps", "10", "--steps", "20"},
         "--steps is given more than once"},
        {"empty value", {"--size", ""}, "--size needs a value"},
        {"missing value", {"--rates"}, "Missing value after '--rates'."},
        {"with the cobweb's rate", {"--rate", "2.9"}, "--rate does not go with --orbit-diagram"},
        {"with the cobweb's history",
         {"--history", "h.txt"},
         "--history does not go with --orbit-diagram"},
        // Outputs that cannot be written: refused before any work, nothing left behind.
        {"table onto a directory",
         {"--table", "."},
         "Cannot save .: Filename refers to a directory"},
        {"table onto a pipe", {"--table", "pipe"}, "Cannot save pipe: Not a regular file"},
    };
    // A pipe stands for every file that is not a regular one, such as /dev/null.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    // The pipe has to exist before the first run, since every case expects to find it afterwards.
    // Nothing reads from it, so a program that simply opened it for writing would block instead of
    // reporting an error.
    for (const Case& c : cases) {
        // A table too, so that a refusal is seen to leave no table behind; the cases about
        // the table give their own.
        QStringList arguments = {"--orbit-diagram", "o.png"};
        // A second --table beside the case's own could be refused as a repeated option, as --steps
        // is above, and hide the message the case is about.
        if (!c.arguments.contains(QStringLiteral("--table"))) {
            arguments << "--table"
                      << "t.csv";
        }
        // The case's arguments go last: the lone --rates has to end the command line, or the
        // argument after it would be taken as its value.
        const ProgramResult result = run(arguments + c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        // The whole of standard error is compared, so an extra warning fails the case as much as a
        // wrong message.
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n') << c.what;
        EXPECT_TRUE(result.out.isEmpty()) << c.what;
        // Only the test's own pipe may remain: no picture, no table, and the pipe itself neither
        // removed nor replaced.
        EXPECT_EQ(written_files().join(u' ').toStdString(), "pipe") << c.what;
    }
}

// These refusals depend on how options combine, so each case gives the complete command line and
// nothing is added to it.
TEST_F(OrbitDiagramCommandTest, OptionsThatNeedTheOtherCommandAreRefused) {
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message;
    };
    // The test never creates the folder sub, so ./sub/../o.png has to be recognised as o.png
    // without that folder being there. In the last case only the picture's path is bad; the
    // table's is fine, yet t.csv must not appear either.
    const Case cases[] = {
        {"a table for the cobweb",
         {"--rate", "1", "--picture", "p.png", "--table", "t.csv"},
         "--table needs --orbit-diagram, --time-series or --cascade"},
        {"steps for the cobweb",
         {"--rate", "1", "--picture", "p.png", "--steps", "10"},
         "--steps needs --orbit-diagram or --time-series"},
        {"rates alone", {"--rates", "0:1"}, "--rates needs --orbit-diagram"},
        {"the cobweb's picture",
         {"--orbit-diagram", "o.png", "--picture", "p.png"},
         "--picture does not go with --orbit-diagram"},
        {"the diagram to standard output",
         {"--orbit-diagram", "-"},
         "--orbit-diagram needs a file name; only --table writes to standard output"},
        {"picture and table in one file",
         {"--orbit-diagram", "o.png", "--table", "./sub/../o.png"},
         "--orbit-diagram and --table name the same file: ./sub/../o.png"},
        {"the cobweb's picture and history in one file",
         {"--rate", "2.9", "--picture", "same.txt", "--history", "./same.txt"},
         "--picture and --history name the same file: ./same.txt"},
        {"the diagram into a missing folder",
         {"--orbit-diagram", "missing/o.png", "--table", "t.csv"},
         "Cannot save missing/o.png: No such file or directory"},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n') << c.what;
        // No pipe is laid out here, so the folder must be empty after each case, with the missing
        // folder not created.
        EXPECT_TRUE(written_files().isEmpty()) << c.what;
    }
}

// The typed decimals become the nearest doubles, halves to even, however many digits; the
// expected bits are worked out by hand from the decimals' exact values.
TEST(OrbitDiagramOptions, RatesAndStartAreTheNearestDoubles) {
    // The typed text is a std::string because one case is built from 400 zeros.
    struct Case {
        const char* what;
        std::string start;
        double expected;
    };
    // The ties, worked out: just above 0.5 doubles are 2^-53 apart, so 0.5 + 2^-54 is the exact
    // middle and goes to 0.5, whose last bit is 0; one more unit in the final decimal digit tips
    // it to 0x1.0000000000001p-1. Just below 2 they are 2^-52 apart, so 2 - 2^-53 is a middle too
    // and goes to 2. A parser that drops digits past some length would miss the difference between
    // the two long decimals near 0.5.
    const Case cases[] = {
        {"0.1 rounds down", "0.1", 0x1.999999999999ap-4},
        {"0.5 + 2^-54 exactly: half way, to the even 0.5",
         "0.5000000000000000555111512312578270211815834045410156250", 0.5},
        {"a last digit past half way rounds up",
         "0.5000000000000000555111512312578270211815834045410156251", 0x1.0000000000001p-1},
        {"2 - 2^-53 exactly: half way, to the even 2",
         "1.99999999999999988897769753748434595763683319091796875", 2.0},
        {"below half the smallest double: zero", "0." + std::string(400, '0') + "1", 0.0},
        {"minus zero is zero", "-0", 0.0},
        {"a plus sign and a bare point", "+.25", 0.25},
        {"trailing point", "1.", 1.0},
    };
    for (const Case& c : cases) {
        // Only the parser is called here, without starting the program; the list begins with the
        // program's name, as a real argument list does.
        const ParsedArguments parsed = parse_arguments(
            {"cobweb", "--orbit-diagram", "o.png", "--start", QString::fromStdString(c.start)});
        const auto* request = std::get_if<OrbitDiagramRequest>(&parsed);
        // The pointer is null when the parser refused the arguments; stopping here keeps it from
        // being used and prints the refusal.
        ASSERT_TRUE(request) << c.what << ": " << refusal_text(parsed);
        const double start = request->diagram.start;
        EXPECT_EQ(hex(start), hex(c.expected)) << c.what;
        // A start of -0 has to arrive as plain zero. An ordinary == would accept minus zero, so
        // the sign bit is checked by itself.
        EXPECT_FALSE(std::signbit(start)) << c.what;
    }
    // The top rate half way between 3 - 2^-51 and 3 is 3, and as a decimal not above 3.
    const ParsedArguments rates =
        parse_arguments({"cobweb", "--orbit-diagram", "o.png", "--rates",
                         "0.1:2.9999999999999997779553950749686919152736663818359375"});
    const auto* rates_request = std::get_if<OrbitDiagramRequest>(&rates);
    ASSERT_TRUE(rates_request) << refusal_text(rates);
    // The same bits as for the start 0.1 above: an end of the range is rounded by the same rule.
    EXPECT_EQ(hex(rates_request->diagram.rate_low), hex(0x1.999999999999ap-4));
    // 3 is 0x1.8000000000000p+1 and its lower neighbour 0x1.7ffffffffffffp+1, which ends in an odd
    // digit, so the tie goes up to 3. The typed decimal itself is below 3, so the range check on
    // exact values lets it through.
    EXPECT_EQ(hex(rates_request->diagram.rate_high), hex(3.0));
}

// Checks what the parser puts into the request, without computing a diagram, so even 8000 columns
// of 1000000 steps cost nothing here.
TEST(OrbitDiagramOptions, DefaultsAndBounds) {
    struct Case {
        const char* what;
        QStringList settings;
        // In the order lower rate, upper rate, start, steps, columns. The picture's width is the
        // number of columns; its height is kept apart from the diagram.
        DiagramRequest diagram;
        int height;
    };
    // The narrow range 2.999:3.000 is still wide enough for 8000 columns: they lie 0.001 / 8000 =
    // 1.25e-7 apart, far more than the spacing of doubles there. Leading zeros must not switch to
    // octal: 0010 is 10, not 8, and 016 is 16, not 14.
    const Case cases[] = {
        {"defaults", {}, {0, 3, 0.5, 1500, 800}, 500},
        {"lowest bounds",
         {"--rates", "0:0.001", "--start", "0", "--steps", "2", "--size", "16x16"},
         {0, 0.001, 0, 2, 16},
         16},
        {"highest bounds",
         {"--rates", "2.999:3.000", "--start", "2", "--steps", "1000000", "--size", "8000x8000"},
         {2.999, 3, 2, 1'000'000, 8000},
         8000},
        {"leading zeros", {"--steps", "0010", "--size", "016x0016"}, {0, 3, 0.5, 10, 16}, 16},
    };
    for (const Case& c : cases) {
        const ParsedArguments parsed =
            parse_arguments(QStringList{"cobweb", "--orbit-diagram", "o.png"} + c.settings);
        ASSERT_TRUE(std::holds_alternative<OrbitDiagramRequest>(parsed))
            << c.what << ": " << refusal_text(parsed);
        const OrbitDiagramRequest& request = std::get<OrbitDiagramRequest>(parsed);
        // The expected rates are converted by the compiler, so equal text means that the parser
        // rounds typed decimals to the same doubles.
        EXPECT_EQ(hex(request.diagram.rate_low), hex(c.diagram.rate_low)) << c.what;
        EXPECT_EQ(hex(request.diagram.rate_high), hex(c.diagram.rate_high)) << c.what;
        EXPECT_EQ(hex(request.diagram.start), hex(c.diagram.start)) << c.what;
        EXPECT_EQ(request.diagram.steps, c.diagram.steps) << c.what;
        EXPECT_EQ(request.diagram.columns, c.diagram.columns) << c.what;
        EXPECT_EQ(request.height, c.height) << c.what;
        EXPECT_EQ(request.picture_path, QStringLiteral("o.png")) << c.what;
        // None of the cases gives --table; an empty path is how the request says that no table is
        // wanted.
        EXPECT_TRUE(request.table_path.isEmpty()) << c.what;
    }
}

// The command line draws and lists each column as soon as it is done; whatever the number of
// workers, it gives the core's own diagram, drawn and listed in one piece.
TEST(OrbitDiagramRun, WorkersGiveTheCoresDiagram) {
    OrbitDiagramRequest request;
    // 37 columns do not divide evenly among 3 workers and are fewer than the 64 tried below, so
    // both uneven shares and workers without a column are covered.
    request.diagram = {2.5, 3, 0.5, 3000, 37};
    request.height = 64;
    // The reference that each run below is compared with. A default-constructed stop token can
    // never be asked to stop, so the computation runs to its end and the result can be
    // dereferenced without a check.
    const std::vector<Orbit> orbits =
        *testing::kept_columns(request.diagram, std::stop_token(), nullptr, 1);
    const DiagramImage picture =
        testing::drawn_diagram(orbits, default_x_low, default_x_high, request.height);
    // The expected rows stand in column order. Workers may finish their columns in another order,
    // but that must not show in the table.
    std::string table = orbit_table_header();
    for (const Orbit& orbit : orbits) {
        table += orbit_table_row(orbit);
    }
    for (const unsigned threads : {1U, 3U, 64U}) {
        const std::optional<OrbitDiagramRun> run =
            run_orbit_diagram(request, std::stop_token(), threads);
        // The result is optional and is dereferenced below, so an empty one has to end the test
        // here.
        ASSERT_TRUE(run) << threads << " workers";
        EXPECT_EQ(run->picture.width, 37) << threads << " workers";
        EXPECT_EQ(run->picture.height, 64) << threads << " workers";
        // Compared inside EXPECT_TRUE, so a mismatch is reported by the number of workers without
        // printing all 37 * 64 = 2368 pixels.
        EXPECT_TRUE(run->picture.pixels == picture.pixels) << threads << " workers";
        EXPECT_EQ(run->table, table) << threads << " workers";
    }
}

// Below w = 1.5 every column of these settings ends at the fixed point 1, where the exponent
// is ln|1 - w|: known facts of the map, with the standard logarithm as the reference.
TEST_F(OrbitDiagramCommandTest, WritesThePictureAndTheTable) {
    // The rates run from 17/32 to 47/32 and are odd multiples of 1/32, so none equals 1, where
    // ln|1 - w| would be minus infinity. The nearest, 31/32 and 33/32, give ln(1/32) = -3.465736.
    // No --start is given, so the default 0.5 applies.
    const QStringList settings = {"--rates", "0.5:1.5", "--size", "16x16", "--steps", "100"};
    const ProgramResult result =
        run(QStringList{"--orbit-diagram", "o.png", "--table", "t.csv"} + settings);
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    EXPECT_EQ(result.error, QString());
    EXPECT_EQ(written_files(), (QStringList{"o.png", "t.csv"}));

    const QList<QByteArray> lines = file_bytes("t.csv").split('\n');
    ASSERT_EQ(lines.size(), 18);  // header, 16 rows, and nothing after the last line's end
    EXPECT_EQ(lines[0],
              "w,kind,period,repeat_step,x_min,x_max,lyapunov,rounding_period,attracting");
    EXPECT_EQ(lines[17], "");
    for (int column = 0; column < 16; ++column) {
        // Column c's rate 0.5 + (c + 1/2)/16 is a double: (2c + 17)/32.
        const double w = (2 * column + 17) / 32.0;
        const QList<QByteArray> fields = lines[column + 1].split(',');
        // The checks below index up to field 8, so a row of another length has to stop the test
        // first.
        ASSERT_EQ(fields.size(), 9) << lines[column + 1].toStdString();
        char lyapunov[40];
        std::snprintf(lyapunov, sizeof lyapunov, "%.6f", std::log(std::fabs(1 - w)));
        // The printed rate must read back as exactly w. That is possible without loss, as w has at
        // most five binary places: the first row's 17/32 is 0.53125.
        EXPECT_EQ(fields[0].toDouble(), w) << column;
        EXPECT_EQ(fields[1], "cycle") << column;
        EXPECT_EQ(fields[2], "1") << column;
        // The start 0.5 is not the fixed point, so the orbit needs some steps to settle there. How
        // many depends on the rate and on rounding, so only a lower bound is checked.
        EXPECT_GT(fields[3].toLongLong(), 1) << column;
        // Smallest and largest value are both printed as 1: the cycle is the single point.
        EXPECT_EQ(fields[4], "1") << column;
        EXPECT_EQ(fields[5], "1") << column;
        EXPECT_EQ(fields[6].toStdString(), lyapunov) << column;
        EXPECT_EQ(fields[7], "1") << column;
        // For 0 < w < 2 the fixed point 1 attracts (multiplier 1 - w).
        EXPECT_EQ(fields[8], "yes") << column;
    }

    // An independent decoder reads the PNG; every column is black where 1 lies (row 3 of the
    // 16 bands of 0 .. 4/3) and white elsewhere.
    const QImage picture(folder.filePath("o.png"));
    ASSERT_EQ(picture.size(), QSize(16, 16));
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            // Each row covers (4/3) / 16 = 1/12. Row 3 reaches from 4/3 - 4/12 = 1 up to 13/12, so
            // the value 1 lies exactly on the edge between rows 3 and 4 and must be drawn in the
            // upper one. Colours are read as alpha, red, green, blue.
            EXPECT_EQ(picture.pixel(column, row), row == 3 ? 0xFF000000U : 0xFFFFFFFFU)
                << "row " << row << ", column " << column;
        }
    }
}

// Runs the program under a German locale, where a decimal comma would also break the
// comma-separated fields, and compares its output with a diagram computed inside the test from the
// same settings.
TEST_F(OrbitDiagramCommandTest, PictureHasTheCoresPixelsAndTheTableGoesToStandardOutput) {
    const QStringList settings = {"--rates", "2.4:3", "--start", "0.37", "--size", "96x40"};
    const ProgramResult result = run(
        QStringList{"--orbit-diagram", "o.png", "--table", "-"} + settings, {"LC_ALL=de_DE.UTF-8"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    EXPECT_EQ(written_files(), QStringList{"o.png"});

    OrbitDiagramRequest request;
    // Has to repeat the settings above: 1500 is the default step count, as no --steps is given,
    // and 96 columns by 40 rows come from --size. Change both together.
    request.diagram = {2.4, 3, 0.37, 1500, 96};
    request.height = 40;
    const std::vector<Orbit> orbits = *testing::kept_columns(request.diagram, std::stop_token());
    std::string table = orbit_table_header();
    for (const Orbit& orbit : orbits) {
        table += orbit_table_row(orbit);
    }
    // The locale changes nothing: "." and no grouping.
    EXPECT_EQ(result.out.toStdString(), table);
    const DiagramImage expected =
        testing::drawn_diagram(orbits, default_x_low, default_x_high, request.height);
    const QImage picture(folder.filePath("o.png"));
    ASSERT_EQ(picture.size(), QSize(96, 40));
    // Differences are counted, so a wrong picture gives one failure with a number instead of up to
    // 96 * 40 = 3840 messages.
    int differing = 0;
    for (int row = 0; row < 40; ++row) {
        for (int column = 0; column < 96; ++column) {
            // The expected pixels are palette indices stored row by row, so row 1, column 2 is
            // entry 1 * 96 + 2 = 98. The palette turns the index into the colour that the decoded
            // PNG must show.
            const std::uint32_t want =
                diagram_palette()[expected.pixels[static_cast<std::size_t>(row * 96 + column)]];
            differing += picture.pixel(column, row) != want ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
}

// One step: a column that repeats at once (rate 0 keeps every start) still shows its value; the
// others have nothing to show, so their range and exponent stay empty and the picture is blank.
TEST_F(OrbitDiagramCommandTest, OneStepLeavesColumnsWithoutRepetitionEmpty) {
    // The columns take the rates at their centres, 3/16 = 0.1875 apart: the first is 0.09375 and
    // the last 2.90625. So even with a range that begins at 0 no column has the rate 0, and none
    // repeats after a single step.
    const ProgramResult result = run({"--orbit-diagram", "o.png", "--rates", "0:3", "--steps", "1",
                                      "--size", "16x16", "--table", "-"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    const QStringList rows =
        QString::fromUtf8(result.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The header and 16 rows; the empty piece after the last line end is skipped here.
    ASSERT_EQ(rows.size(), 17);
    // Nine fields as in the header: period and repeat step are 0, x_min, x_max and lyapunov are
    // empty, the rounding period is 0, and attracting is empty because there is no cycle to judge.
    EXPECT_EQ(rows[1], "0.09375,none,0,0,,,,0,");
    EXPECT_EQ(rows[16], "2.90625,none,0,0,,,,0,");
    const QImage picture(folder.filePath("o.png"));
    ASSERT_EQ(picture.size(), QSize(16, 16));
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) {
            EXPECT_EQ(picture.pixel(column, row), 0xFFFFFFFFU) << row << ", " << column;
        }
    }
}

TEST_F(OrbitDiagramCommandTest, DefaultsDrawTheWholeRange) {
    const ProgramResult result = run({"--orbit-diagram", "o.png"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    // Without --table the picture is the only file.
    EXPECT_EQ(written_files(), QStringList{"o.png"});
    // An image that cannot be read has the size 0x0, so this check also fails if the PNG does not
    // decode.
    EXPECT_EQ(QImage(folder.filePath("o.png")).size(), QSize(800, 500));
}

// A run of many minutes, interrupted once it watches for the signal: it stops within moments,
// says so, and leaves no file behind.
TEST_F(OrbitDiagramCommandTest, InterruptedRunStopsAndWritesNothing) {
    // Both signals use the same folder, so a file left by the first run would also fail the
    // second.
    for (const int signal_number : {SIGINT, SIGTERM}) {
        QProcess program;
        program.setWorkingDirectory(folder.path());
        // A shell running the tests in the background may have told its children to ignore
        // Ctrl+C; this child should see it as from a terminal.
        program.setChildProcessModifier([] { std::signal(SIGINT, SIG_DFL); });
        program.start(QStringLiteral(COBWEB_EXECUTABLE),
                      {"--orbit-diagram", "o.png", "--table", "t.csv", "--rates", "2.9:3",
                       "--steps", "1000000", "--size", "8000x16"});
        ASSERT_TRUE(program.waitForStarted());
        // Waits until the program has blocked the signal, which it does in order to watch for it.
        // Sent earlier, the signal would kill the process by its default action. The wait of up to
        // 10 ms paces the polling and ends the loop if the program exits by itself.
        while (!blocks_signal(program.processId(), signal_number) && !program.waitForFinished(10)) {
        }
        // If the program had already ended, its process number would no longer be a valid target
        // for the signal, so the test stops before sending it.
        ASSERT_EQ(program.state(), QProcess::Running) << signal_number;
        ASSERT_EQ(kill(static_cast<pid_t>(program.processId()), signal_number), 0);
        ASSERT_TRUE(program.waitForFinished(60'000)) << signal_number;
        // The program must end by returning a status of its own, not be killed by the signal,
        // which Qt would report as a crash.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << signal_number;
        // The shell's convention for a run ended by a signal: 130 for SIGINT (2) and 143 for
        // SIGTERM (15).
        EXPECT_EQ(program.exitCode(), 128 + signal_number);
        EXPECT_EQ(QString::fromUtf8(program.readAllStandardError()),
                  QStringLiteral("Stopped; nothing was written\n"));
        EXPECT_TRUE(written_files().isEmpty()) << written_files().join(u' ').toStdString();
    }
}

TEST_F(OrbitDiagramCommandTest, HelpDescribesTheOptions) {
    const ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    // Pieces of the help are looked for rather than its full text, so other wording may change
    // freely. Each piece has to stay unbroken on one line: a line break inside it would make the
    // search fail.
    for (const char* part :
         {"--orbit-diagram <file>", "--rates <A:B>", "--steps <N>", "--size <WxH>",
          "--table <file>", "default 0:3", "default 1500", "default 800x500", "rounding_period,",
          "attracting (yes or no for a cycle)", "step limit per column, 1 to"}) {
        EXPECT_TRUE(help.out.contains(part)) << part;
    }
}

}  // namespace
}  // namespace cobweb
