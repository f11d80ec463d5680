// The cascade from the command line: which settings are refused and why, and what a run writes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <stop_token>
#include <string>

#include "cascade/cascade.h"
#include "cascade/cascade_table.h"
#include "cli/command_line_options.h"
#include "program_folder.h"
#include "refusal_text.h"

namespace cobweb {
namespace {

using testing::ProgramResult;
using CascadeCommandTest = testing::ProgramFolderTest;

// Compares whole runs of the program, by exit status, both output streams and the files left in
// the folder, with fixed refusal texts and with tables computed inside the test process. The
// option parser is also called directly, because the request it builds shows the depth and the
// path without a run. The CSV test gets its expected bytes from this helper, which goes through
// the same core functions at the depth asked for. A default-constructed stop token can never be
// asked to stop, so the computation is not cut short.
std::string core_table(int depth) {
    return cascade_table(*compute_cascade(depth, std::stop_token()));
}

// Each case fixes the exact message as well as the status, so a setting refused for the wrong
// reason fails too. Where two options clash, the text shows which of them gets named.
TEST_F(CascadeCommandTest, BadSettingsAreRefusedWithStatusTwoAndWriteNothing) {
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message;
    };
    // The messages quote a value just as it was typed: " 12" leaves two spaces after "--depth",
    // and the long number keeps its leading zeros. That number counts as out of range, not as
    // malformed, although no int could hold it.
    const Case cases[] = {
        // The depth: plain digits, 1 to 14.
        {"depth 0", {"--cascade", "--depth", "0"}, "--depth 0 is out of range: 1 to 14"},
        {"depth 15", {"--cascade", "--depth", "15"}, "--depth 15 is out of range: 1 to 14"},
        {"more digits than any int",
         {"--cascade", "--depth", "00099999999999999999999"},
         "--depth 00099999999999999999999 is out of range: 1 to 14"},
        {"a sign", {"--cascade", "--depth", "+3"}, "--depth +3 is not a whole number"},
        {"negative", {"--cascade", "--depth", "-1"}, "--depth -1 is not a whole number"},
        {"an exponent", {"--cascade", "--depth", "1e1"}, "--depth 1e1 is not a whole number"},
        {"a point", {"--cascade", "--depth", "12.0"}, "--depth 12.0 is not a whole number"},
        {"a space", {"--cascade", "--depth", " 12"}, "--depth  12 is not a whole number"},
        {"empty", {"--cascade", "--depth", ""}, "--depth needs a value"},
        {"missing", {"--cascade", "--depth"}, "Missing value after '--depth'."},
        {"twice", {"--cascade", "--depth", "3", "--depth", "3"}, "--depth is given more than once"},
        // The switch itself.
        {"the switch twice", {"--cascade", "--cascade"}, "--cascade is given more than once"},
        {"the switch with a value", {"--cascade=3"}, "Unexpected value after '--cascade'."},
        {"depth alone", {"--depth", "3"}, "--depth needs --cascade"},
        {"depth for the orbit diagram",
         {"--orbit-diagram", "o.png", "--depth", "3"},
         "--depth needs --cascade"},
        // The other computations' options.
        {"with the cobweb's rate",
         {"--cascade", "--rate", "2.9"},
         "--rate does not go with --cascade"},
        {"with a start", {"--cascade", "--start", "0.5"}, "--start does not go with --cascade"},
        {"with the orbit diagram",
         {"--cascade", "--orbit-diagram", "o.png"},
         "--orbit-diagram does not go with --cascade"},
        {"with the diagram's steps",
         {"--cascade", "--steps", "100"},
         "--steps does not go with --cascade"},
        {"with the time series",
         {"--cascade", "--time-series", "t.png"},
         "--time-series does not go with --cascade"},
        {"with an offset",
         {"--cascade", "--offset", "1e-3"},
         "--offset does not go with --cascade"},
        {"with the iterate curve",
         {"--cascade", "--iterate", "2"},
         "--iterate does not go with --cascade"},
        // Outputs that cannot be written: refused before any work.
        {"table onto a directory",
         {"--cascade", "--table", "."},
         "Cannot save .: Filename refers to a directory"},
        {"table onto a pipe",
         {"--cascade", "--table", "pipe"},
         "Cannot save pipe: Not a regular file"},
        {"table into a missing folder",
         {"--cascade", "--table", "missing/t.csv"},
         "Cannot save missing/t.csv: No such file or directory"},
    };
    // A pipe stands for every file that is not a regular one, such as /dev/null.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    // All cases share one folder, which holds only the pipe at the start, so a file left by one
    // case would make the later ones fail as well.
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        // The whole error stream is compared, with one line break at its end, so an extra warning
        // or a second message would fail.
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n') << c.what;
        EXPECT_TRUE(result.out.isEmpty()) << c.what;
        // The pipe must still be listed under its name after each refusal, and nothing may have
        // appeared beside it, not even for the cases that name o.png or t.png.
        EXPECT_EQ(written_files().join(u' ').toStdString(), "pipe") << c.what;
    }
}

// Works on the parsed request alone, so the deepest setting costs no computation here.
TEST(CascadeOptions, DepthBoundsAndDefault) {
    struct Case {
        const char* what;
        QStringList settings;
        int depth;
        const char* table;
    };
    // An empty table path stands for "no --table given", while "-" is kept as it is. Leading zeros
    // do not count against a depth: "0014" has to come out as the maximum.
    const Case cases[] = {
        {"default", {}, cascade_depth_default, ""},
        {"lowest", {"--depth", "1"}, cascade_depth_min, ""},
        {"highest with leading zeros", {"--depth", "0014"}, cascade_depth_max, ""},
        {"to standard output", {"--depth", "5", "--table", "-"}, 5, "-"},
        {"to a file", {"--table", "c.csv"}, cascade_depth_default, "c.csv"},
    };
    for (const Case& c : cases) {
        // The first entry takes the place of the program's name, as in argv, so the settings start
        // after it.
        const ParsedArguments parsed =
            parse_arguments(QStringList{"cobweb", "--cascade"} + c.settings);
        // get_if gives null when the parser returned something other than a cascade request. The
        // assertion then ends the test with the refusal's text before the pointer is used.
        const auto* request = std::get_if<CascadeRequest>(&parsed);
        ASSERT_TRUE(request) << c.what << ": " << refusal_text(parsed);
        EXPECT_EQ(request->depth, c.depth) << c.what;
        EXPECT_EQ(request->table_path.toStdString(), c.table) << c.what;
    }
    // The help text states the bounds the parser takes.
    const QString help = std::get<HelpRequest>(parse_arguments({"cobweb", "--help"})).text;
    // simplified() turns each run of white space, line breaks included, into one space, so the
    // phrase is found wherever the help text wraps. The numbers are written out here and have to
    // change together with the bounds.
    EXPECT_TRUE(help.simplified().contains(QStringLiteral("1 to 14 (default 12)")))
        << help.toStdString();
}

// Without --table the readable table goes to standard output and nothing else is written.
TEST_F(CascadeCommandTest, PrintsTheReadableTable) {
    const ProgramResult result = run({"--cascade"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    EXPECT_EQ(result.error, QString());
    EXPECT_TRUE(written_files().isEmpty());
    // The expected text is computed at the default depth, so this also proves that a run without
    // --depth uses that default.
    EXPECT_EQ(result.out.toStdString(),
              cascade_text(*compute_cascade(cascade_depth_default, std::stop_token())));
}

// Two runs share the folder: the first writes a file, the second must leave that as the only one.
TEST_F(CascadeCommandTest, WritesTheCsvToAFileOrStandardOutput) {
    const ProgramResult to_file = run({"--cascade", "--depth", "5", "--table", "c.csv"});
    ASSERT_EQ(to_file.exit_code, 0) << to_file.error.toStdString();
    EXPECT_TRUE(to_file.out.isEmpty());
    EXPECT_EQ(written_files(), QStringList{"c.csv"});
    // The file has to match the core's table byte for byte. The checks after it look at the table
    // itself, which a comparison of two equal but wrong texts would not do.
    const std::string table = core_table(5);
    EXPECT_EQ(file_bytes("c.csv").toStdString(), table);
    // 5 doubling rows, 6 superstable rows and 3 of the window, under the header.
    EXPECT_EQ(table.substr(0, table.find('\n')), "kind,k,period,w,delta,alpha");
    // Counts line breaks, 15 at depth 5, so the last row must end with one too.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 1 + 5 + 6 + 3);

    // The locale changes nothing: "." and no grouping. The deepest cascade, too.
    const ProgramResult to_output =
        run({"--cascade", "--depth", "14", "--table", "-"}, {"LC_ALL=de_DE.UTF-8"});
    ASSERT_EQ(to_output.exit_code, 0) << to_output.error.toStdString();
    EXPECT_EQ(to_output.out.toStdString(), core_table(cascade_depth_max));
    // Only the first run's file is there: "-" means standard output and must not create a file of
    // that name.
    EXPECT_EQ(written_files(), QStringList{"c.csv"});
}

}  // namespace
}  // namespace cobweb
