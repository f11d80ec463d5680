// The command line and the window, given the same bar positions, must produce the same
// picture bit for bit and the same history line for line.

#include <QAction>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "form_fixture.h"
#include "output/history_text.h"
#include "support/run_program.h"
#include "window/picture_image.h"

namespace cobweb {
namespace {

// Drives both front ends through the same steps and compares what they leave behind. Each test
// opens the form, moves its scroll bars and clicks its buttons, then runs the built program in a
// temporary folder with the equivalent options. The program's files are then held against the
// form's own picture and history, and against a picture saved through the window's menu action.
class CommandLineMatchesWindowTest : public FormTest {
protected:
    // The bytes the window's Save Picture As… writes, text chunks and all.
    QByteArray saved_by_window(const QTemporaryDir& folder) {
        // The name differs from the program's p.png, so both pictures can lie in one folder
        // without overwriting each other.
        const QString path = folder.filePath("window.png");
        form->set_file_chooser(
            [&](const QString&, const QString&, const QString&) { return path; });
        form->findChild<QAction*>(QStringLiteral("save_picture"))->trigger();
        QFile file(path);
        // An unreadable file gives empty bytes, which fail the caller's comparison with a written
        // picture.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(CommandLineMatchesWindowTest, SamePictureAndHistoryAsTheWindow) {
    // Text and position must name the same value: a rate is its position / 200 (580 gives 2.9), a
    // start its position / 100 (30 gives 0.3).
    struct Case {
        const char* what;
        const char* rate;
        int rate_position;
        const char* start;  // nullptr: graph only
        int start_position;
        int exit_code;
        int history_lines;
    };
    const Case cases[] = {
        {"the graph alone", "2.9", 580, nullptr, 0, 0, 1},
        {"a cycle of four", "2.5", 500, "0.3", 30, 0, 59},
        {"1500 steps without a repetition", "2.9", 580, "0.5", 50, 0, 1502},
        {"a diverging run stops with an error", "3", 600, "2", 200, 1, 5},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const Case& c : cases) {
        open_form([this](const QString& message) { errors.append(message); });
        // Drops the messages of the previous case, so that only this case's clicks count below.
        errors.clear();
        bar("sb_x")->setValue(c.rate_position);
        click("b_graph");
        QStringList arguments{"--rate", c.rate, "--picture", "p.png", "--history", "h.txt"};
        if (c.start != nullptr) {
            bar("sb_startx")->setValue(c.start_position);
            click("b_zeichne");
            arguments << "--start" << c.start;
        }
        const testing::ProgramResult result = testing::run_program(arguments, folder.path());
        EXPECT_EQ(result.exit_code, c.exit_code) << c.what << ": " << result.error.toStdString();
        // Standard error must be the window's first message plus a line end, or empty when the
        // window reported nothing.
        EXPECT_EQ(result.error, errors.isEmpty() ? QString() : errors.front() + u'\n') << c.what;

        QFile history_file(folder.filePath("h.txt"));
        // The files are required even in the diverging case, which exits with 1.
        ASSERT_TRUE(history_file.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(history_file.readAll(), history_text(history())) << c.what;
        EXPECT_EQ(history().size(), c.history_lines) << c.what;
        const QImage written(folder.filePath("p.png"));
        // QImage's equality also compares formats, and a loaded PNG may have another one, hence
        // the conversion.
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), picture_image(form->picture()))
            << c.what;
        // Even the file's bytes are those the window's Save Picture As… writes.
        QFile picture_file(folder.filePath("p.png"));
        ASSERT_TRUE(picture_file.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_EQ(picture_file.readAll(), saved_by_window(folder)) << c.what;
    }
}

TEST_F(CommandLineMatchesWindowTest, IterateCurveAsTheMenuDrawsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const int k : {2, 3, 4, 8}) {
        open_form([this](const QString& message) { errors.append(message); });
        // Chosen before the clicks, so that both drawings are made with the iterate set. A new k
        // needs an action of that name in the window.
        form->findChild<QAction*>(QStringLiteral("iterate_%1").arg(k))->trigger();
        bar("sb_x")->setValue(590);
        click("b_graph");
        bar("sb_startx")->setValue(40);
        click("b_zeichne");
        const testing::ProgramResult result =
            testing::run_program({"--rate", "2.95", "--start", "0.4", "--iterate",
                                  QString::number(k), "--picture", "p.png"},
                                 folder.path());
        EXPECT_EQ(result.exit_code, 0) << result.error.toStdString();
        QFile picture_file(folder.filePath("p.png"));
        ASSERT_TRUE(picture_file.open(QIODevice::ReadOnly));
        EXPECT_EQ(picture_file.readAll(), saved_by_window(folder)) << "f^" << k;
    }
}

}  // namespace
}  // namespace cobweb
