/*
 * Runs the program with whole command lines in a test folder and checks what a caller sees: exit
 * status, standard output, error text and the files left behind. Status 2 goes with refused
 * arguments and no output, 0 with a completed run, and 1 with a calculation that broke off after
 * part of the output was produced. Expected histories are written out as literal text, so a change
 * of number format or wording shows up here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QImage>
#include <QImageReader>

#include "program_folder.h"

namespace cobweb {
namespace {

using testing::ProgramResult;
using testing::run_program;

using CommandLineTest = testing::ProgramFolderTest;

TEST_F(CommandLineTest, BadArgumentsAreRefusedWithStatusTwoAndWriteNothing) {
    struct Case {
        const char* what;
        QStringList arguments;
        const char* message;
    };
    // A valid pair of outputs, added to many cases so that the fault under test is the only one.
    // It usually comes last, but the case of the missing value puts it first, because --rate has
    // to be the final word to lack a value.
    const QStringList both = {"--picture", "p.png", "--history", "h.txt"};
    const Case cases[] = {
        {"unknown option", QStringList{"--colour", "red"} + both, "Unknown option 'colour'."},
        {"a word that is no option", QStringList{"plot"} + both, "unexpected argument: plot"},
        {"missing value", both + QStringList{"--rate"}, "Missing value after '--rate'."},
        {"empty value", QStringList{"--rate", ""} + both, "--rate needs a value"},
        {"option given twice", QStringList{"--rate", "1", "--rate", "2"} + both,
         "--rate is given more than once"},
        {"not a number", QStringList{"--rate", "abc"} + both, "--rate abc is not a number"},
        {"a comma for the point", QStringList{"--rate", "2,9"} + both,
         "--rate 2,9 is not a number (write the decimal point as \".\")"},
        {"an exponent", QStringList{"--rate", "29e-1"} + both, "--rate 29e-1 is not a number"},
        {"rate above 3", QStringList{"--rate", "3.005"} + both,
         "--rate 3.005 is out of range: 0.000 to 3.000"},
        {"negative rate", QStringList{"--rate", "-0.005"} + both,
         "--rate -0.005 is out of range: 0.000 to 3.000"},
        {"start above 2", QStringList{"--rate", "1", "--start", "2.01"} + both,
         "--start 2.01 is out of range: 0.00 to 2.00"},
        {"rate between two bar positions", QStringList{"--rate", "2.9013"} + both,
         "--rate 2.9013 is between 2.900 and 2.905"},
        {"start between two bar positions", QStringList{"--rate", "1", "--start", "0.505"} + both,
         "--start 0.505 is between 0.50 and 0.51"},
        {"start without rate", QStringList{"--start", "0.5"} + both, "--start needs --rate"},
        {"no rate at all", both, "--rate is missing"},
        {"no output",
         {"--rate", "2.9", "--start", "0.5"},
         "nothing to write: give --picture, --history or both"},
        {"picture to standard output",
         {"--rate", "1", "--picture", "-"},
         "--picture needs a file name; only --history writes to standard output"},
        {"picture into a missing folder",
         {"--rate", "1", "--history", "h.txt", "--picture", "missing/p.png"},
         "Cannot save missing/p.png: No such file or directory"},
        {"picture onto a pipe",
         {"--rate", "1", "--picture", "pipe"},
         "Cannot save pipe: Not a regular file"},
        {"history onto a directory",
         {"--rate", "1", "--picture", "p.png", "--history", "."},
         "Cannot save .: Filename refers to a directory"},
    };
    // A pipe stands for every file that is not a regular one, such as /dev/null.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    // Two of the cases pair a usable output with an unusable one: h.txt beside missing/p.png, and
    // p.png beside a directory. Neither usable file may appear, so every target has to be checked
    // before the first one is written.
    for (const Case& c : cases) {
        const ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        EXPECT_EQ(result.error, QString::fromUtf8(c.message) + u'\n') << c.what;
        EXPECT_TRUE(result.out.isEmpty()) << c.what;
        EXPECT_EQ(written_files().join(u' ').toStdString(), "pipe") << c.what;
    }
}

TEST_F(CommandLineTest, HelpAndVersion) {
    const ProgramResult help = run({"--help"});
    EXPECT_EQ(help.exit_code, 0);
    // Only fragments are looked for, so the help can be reworded or rearranged around them.
    for (const char* part : {"--rate <w>", "--start <x0>", "--picture <file>", "--history <file>",
                             "LC_ALL=C gives \".\"", "Exit status"}) {
        EXPECT_TRUE(help.out.contains(part)) << part;
    }
    const ProgramResult version = run({"--version"});
    EXPECT_EQ(version.exit_code, 0);
    // COBWEB_VERSION has to be a string literal, since the compiler joins it with its neighbours.
    EXPECT_EQ(version.out, QByteArray("cobweb " COBWEB_VERSION "\n"));
}

TEST_F(CommandLineTest, WritesThePictureAndTheHistory) {
    const ProgramResult result =
        run({"--rate", "2.9", "--start", "0.5", "--picture", "p.png", "--history", "h.txt"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.error, QString());
    // The list is compared in order, h.txt first. The extra parentheses keep the macro from taking
    // the comma inside the braces as the end of its argument.
    EXPECT_EQ(written_files(), (QStringList{"h.txt", "p.png"}));
    const QByteArray history = file_bytes("h.txt");
    // The heading and the closing line leave 1500 lines for the steps.
    EXPECT_EQ(history.count('\n'), 1502);
    // The first step follows from x + w * x * (1 - x): 0.5 + 2.9 * 0.5 * 0.5 = 1.225.
    EXPECT_TRUE(history.startsWith("History\n1 x: 0.500000 y: 1.225000\n"));
    EXPECT_TRUE(history.endsWith("\nAbruch, Ende des Arrays\n"));
    QImageReader picture(folder.filePath("p.png"));
    EXPECT_EQ(picture.format(), "png");
    EXPECT_EQ(picture.size(), QSize(440, 440));
}

TEST_F(CommandLineTest, RateAloneDrawsTheGraphAndLeavesTheFirstHistoryLine) {
    // Without --start there is nothing to iterate from, so neither steps nor the closing line
    // follow the heading, and the run still counts as a success.
    const ProgramResult result = run({"--rate", "1", "--history", "-"});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, QByteArray("History\n"));
}

TEST_F(CommandLineTest, ArithmeticErrorWritesWhatWasProducedAndExitsWithOne) {
    const ProgramResult result = run(
        {"--rate", "3", "--start", "2", "--picture", "p.png", "--history", "h.txt"}, {"LC_ALL=C"});
    // Status 1, not 2: both values are within their ranges, and the failure arises only during the
    // calculation.
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.error, QStringLiteral("Ungültige Gleitkommaoperation\n"));
    // Each y is the next x. From 2, the rule gives 2 + 3 * 2 * (1 - 2) = -4, then -4 + 3 * -4 * 5
    // = -64, and the values run away. The fourth y, -472105984, is too long for the plain form and
    // appears with an exponent. The history stops there without the closing line of a full run.
    EXPECT_EQ(file_bytes("h.txt"), QByteArray("History\n"
                                              "1 x: 2.000000 y: -4.000000\n"
                                              "2 x: -4.000000 y: -64.000000\n"
                                              "3 x: -64.000000 y: -12544.000000\n"
                                              "4 x: -12544.000000 y: -4.72106E8\n"));
    // isNull() is true for a file that is absent or cannot be decoded, so this asks for a readable
    // picture despite the error.
    EXPECT_FALSE(QImage(folder.filePath("p.png")).isNull());
}

TEST_F(CommandLineTest, HistoryNumbersFollowTheLocale) {
    struct Case {
        const char* locale;
        const char* first_step;
    };
    // Both cases compute the same step, 0.5 + 1 * 0.5 * 0.5 = 0.75, so the decimal sign is the
    // only difference.
    const Case cases[] = {
        {"LC_ALL=C", "1 x: 0.500000 y: 0.750000\n"},
        {"LC_ALL=de_DE.UTF-8", "1 x: 0,500000 y: 0,750000\n"},
    };
    for (const Case& c : cases) {
        const ProgramResult result =
            run({"--rate", "1", "--start", "0.5", "--history", "-"}, {c.locale});
        EXPECT_EQ(result.exit_code, 0) << c.locale;
        // The start of the output is enough, as the first step already holds both numbers; on
        // failure only the first 60 bytes are printed.
        EXPECT_TRUE(result.out.startsWith(QByteArray("History\n") + c.first_step))
            << c.locale << ": " << result.out.left(60).toStdString();
    }
}

}  // namespace
}  // namespace cobweb
