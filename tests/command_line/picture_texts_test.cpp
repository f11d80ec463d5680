// Every picture the command line writes says what it shows in text chunks, changes no pixel
// for them, and names the options that draw it again.

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "cli/plot_run.h"
#include "output/png_file.h"
#include "program_folder.h"
#include "support/png_chunks.h"

namespace cobweb {
namespace {

using testing::ProgramResult;
using PictureTextsTest = testing::ProgramFolderTest;

// Runs each command line in the fixture's folder, compares the text chunks of the picture it
// wrote, then runs the options named in those texts and expects the same file again. The table
// thus fixes both the wording of the texts and the promise that the options are enough to repeat
// the picture.
TEST_F(PictureTextsTest, EachPictureNamesItsSettingsAndTheOptionsThatDrawItAgain) {
    struct Case {
        const char* what;
        // Each list writes p.png, because the loop reads that name back whatever kind of picture
        // it is.
        QStringList arguments;
        const char* title;
        // Says what was drawn, which can be less than was asked for: the last case has N = 100 but
        // shows only steps 0 to 10.
        const char* description;
        // The options in the program's own spelling, not as typed: 2.40 becomes 2.400, .3 becomes
        // 0.30, and defaults such as --steps 1500 are written out.
        const char* options;
    };
    const Case cases[] = {
        {"the graph alone",
         {"--rate", "2.9", "--picture", "p.png"},
         "cobweb",
         "w = 2.900",
         "--rate 2.900 --picture <file>"},
        {"a cobweb with an iterate curve, the values as the bars show them",
         {"--rate", "2.40", "--start", ".3", "--iterate", "2", "--picture", "p.png"},
         "cobweb",
         "w = 2.400, x0 = 0.30, iterate curve f^2",
         "--rate 2.400 --start 0.30 --iterate 2 --picture <file>"},
        {"the orbit diagram with its defaults",
         {"--orbit-diagram", "p.png", "--size", "120x40"},
         "orbit diagram",
         "w 0 to 3, x 0 to 1.3333333333333333, x0 = 0.5, N = 1500, 120 x 40 pixels",
         "--orbit-diagram <file> --rates 0:3 --start 0.5 --steps 1500 --size 120x40"},
        {"a diagram's rates and start of any digits, each the double it was read as",
         {"--orbit-diagram", "p.png", "--rates", "2.8:3.0", "--start", "0.10000000000000001",
          "--steps", "200", "--size", "64x32"},
         "orbit diagram",
         "w 2.8 to 3, x 0 to 1.3333333333333333, x0 = 0.1, N = 200, 64 x 32 pixels",
         "--orbit-diagram <file> --rates 2.8:3 --start 0.1 --steps 200 --size 64x32"},
        {"a time series without a second start",
         {"--time-series", "p.png", "--rate", "3", "--start", "0.3", "--size", "200x120"},
         "time series",
         "w = 3, x0 = 0.3, N = 100, steps 0 to 100, 200 x 120 pixels",
         "--time-series <file> --rate 3.000 --start 0.30 --steps 100 --size 200x120"},
        {"a time series with an offset",
         {"--time-series", "p.png", "--rate", "2.9", "--start", "0.5", "--offset", "1e-12",
          "--steps", "40", "--size", "160x100"},
         "time series",
         "w = 2.9, x0 = 0.5, N = 40, D = 1e-12, steps 0 to 40, 160 x 100 pixels",
         "--time-series <file> --rate 2.900 --start 0.50 --steps 40 --offset 1e-12 "
         "--size 160x100"},
        {"a time series that runs away ends early, at -inf in step 10",
         {"--time-series", "p.png", "--rate", "3", "--start", "2", "--size", "100x80"},
         "time series",
         "w = 3, x0 = 2, N = 100, steps 0 to 10, 100 x 80 pixels",
         "--time-series <file> --rate 3.000 --start 2.00 --steps 100 --size 100x80"},
    };
    // The cases share one folder, so each run writes over the p.png and q.png of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProgramResult result = run(c.arguments, {"LC_ALL=C"});
        ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
        // Kept in memory for the comparison with the second run's file at the end.
        const QByteArray file = file_bytes("p.png");
        const testing::PngChunks chunks = testing::png_chunks(file);
        ASSERT_TRUE(chunks.well_formed);
        // Compares the whole map, so a text too many fails just as a missing one does.
        EXPECT_EQ(chunks.texts,
                  (std::map<std::string, std::string>{{"Software", "cobweb"},
                                                      {"Title", c.title},
                                                      {"Description", c.description},
                                                      {"cobweb options", c.options}}));
        // Any reader of the format sees the same texts.
        QImage image;
        ASSERT_TRUE(image.loadFromData(file, "PNG"));
        EXPECT_EQ(image.text(QStringLiteral("Title")).toStdString(), c.title);
        // The options, run again, write the same file.
        const ProgramResult again =
            run(testing::reproducing_arguments(c.options, QStringLiteral("q.png")), {"LC_ALL=C"});
        // Checked before the files are compared, since file_bytes gives an empty array for a file
        // it cannot open.
        ASSERT_EQ(again.exit_code, 0) << again.error.toStdString();
        // Equal bytes include the texts, so the file's own name must not appear in them, and the
        // options must come out unchanged when read back: 2.40 gives 2.400, and 2.400 gives 2.400.
        EXPECT_EQ(file_bytes("q.png"), file);
    }
}

TEST_F(PictureTextsTest, TheTextsChangeNoPixelAndNoOtherByte) {
    // The cobweb's file without its texts is the picture's file as it was before any texts.
    const ProgramResult result =
        run({"--rate", "2.9", "--start", "0.5", "--picture", "p.png"}, {"LC_ALL=C"});
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    const testing::PngChunks chunks = testing::png_chunks(file_bytes("p.png"));
    ASSERT_TRUE(chunks.well_formed);
    // Positions on the bars, not values: 580 is the rate 2.900 in steps of 0.005, and 50 is the
    // start 0.50 in steps of 0.01. The empty last argument asks for no texts.
    EXPECT_EQ(chunks.without_texts, png_bytes(run_plot(580, 50, NumberFormat{}).picture, {}));
    QImage with_texts;
    QImage without_texts;
    ASSERT_TRUE(with_texts.loadFromData(file_bytes("p.png"), "PNG"));
    ASSERT_TRUE(without_texts.loadFromData(chunks.without_texts, "PNG"));
    // Decodes both forms separately, so the claim about pixels also holds for a reader that meets
    // the text chunks.
    EXPECT_EQ(with_texts, without_texts);
}

}  // namespace
}  // namespace cobweb
