// Copying and saving the picture and the history from the window: the menus, the keys, the
// files' contents, and every way a save can fail.

#include <sys/resource.h>
#include <sys/stat.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>

#include "form_fixture.h"
#include "menu_file_helpers.h"
#include "output/history_text.h"
#include "support/png_chunks.h"
#include "support/run_program.h"
#include "window/memo_history.h"
#include "window/picture_image.h"

namespace cobweb {
namespace {

// Everything a save or a copy must leave alone.
struct WindowState {
    QImage picture;
    QString memo;
    PlotState plot;

    // Of the plot, samples, stored_w and scale_units are compared one by one, so a field added to
    // WindowState or PlotState goes unchecked until it is added here too.
    bool operator==(const WindowState& other) const {
        return picture == other.picture && memo == other.memo &&
               plot.samples == other.plot.samples && plot.stored_w == other.plot.stored_w &&
               plot.scale_units == other.plot.scale_units;
    }
};

// A test sets answer, starts a save by menu or key, and then looks at asked, at errors and at the
// files in folder. The chooser set in SetUp replies at once, so no dialog waits for a user.
class SaveCopyTest : public FormTest {
protected:
    // One test also calls this by hand to get a new window for each of its cases. The folder and
    // the list of questions are members of the fixture, so they outlive such a call.
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // The reply is read when the question comes, not when the chooser is set, so a test may
        // change answer before each save.
        form->set_file_chooser(
            [this](const QString& caption, const QString& suggested_name, const QString& filter) {
                asked.append({caption, suggested_name, filter});
                return answer;
            });
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // The graph comes before the cobweb because a fresh window has no scale yet for a cobweb to be
    // drawn in. The arguments are scroll bar positions, not values: 580 and 50 show as w = 2.900
    // and x = 0.50, 500 and 30 as w = 2.500 and x = 0.30.
    void draw(int rate_position, int start_position) {
        bar("sb_x")->setValue(rate_position);
        click("b_graph");
        bar("sb_startx")->setValue(start_position);
        click("b_zeichne");
    }

    // A window-wide key reaches the window only while it is the active one. A closing context
    // menu leaves no window active on the offscreen platform, where a desktop would give the
    // activation back to the window, so the test does that.
    void press(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(focus, key, modifiers);
    }

    WindowState window_state() const {
        return {picture_image(form->picture()), memo()->toPlainText(), form->plot_state()};
    }

    QImage picture() const { return picture_image(form->picture()); }
    QWidget* pb() const { return control<QWidget>("pb"); }
    QString in_folder(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // System is needed for the listing to include pipes, and Hidden for names that begin with a
    // dot, as a leftover temporary file's may. Without them a check that compares two listings
    // could miss such a change.
    QStringList folder_listing() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    QString answer;            // the path the chooser gives, empty for Cancel
    QList<QStringList> asked;  // caption, suggested name, filter of every question
};

// The whole list is compared, so the order, the separators (shown as ----) and the key after each
// tab all count. A new menu entry has to be entered here at its place.
TEST_F(SaveCopyTest, PlotMenuOffersCopyAndSaveWithTheirKeys) {
    EXPECT_EQ(use_context_menu(pb(), {}),
              (QStringList{"Copy Picture\tCtrl+Shift+C", "Save Picture As…\tCtrl+S",
                           "Orbit Diagram…\tCtrl+D", "Time Series…\tCtrl+T", "----",
                           "Iterate Curve", "----", "Step Cobweb\tF10", "Play Cobweb\tF5",
                           "Play Speed", "----", "Help\tF1"}));
}

TEST_F(SaveCopyTest, HistoryMenuIsTheStandardMenuPlusSaveHistory) {
    draw(580, 50);
    // The expected entries come from Qt's own standard menu at run time, so the test does not
    // depend on which entries Qt puts there. The check for Select All makes sure that the list
    // read from it is a real one.
    const std::unique_ptr<QMenu> standard(memo()->createStandardContextMenu());
    QStringList expected = entries(standard->actions());
    ASSERT_TRUE(expected.contains(QStringLiteral("Select All\tCtrl+A")))
        << expected.join(u'|').toStdString();
    expected << QStringLiteral("----") << QStringLiteral("Save History As…\tCtrl+Shift+S");
    // The menu is opened on the viewport, the child widget that receives the mouse and context
    // menu events of a scrolling text widget.
    EXPECT_EQ(use_context_menu(memo()->viewport(), {}), expected);
}

TEST_F(SaveCopyTest, CopyPicturePutsTheRastersPixelsOnTheClipboard) {
    const QColor window_colour = form->palette().color(QPalette::Window);
    QImage blank(RasterSurface::width, RasterSurface::height, QImage::Format_RGB32);
    // Until the first graph the picture is expected to be one even area in the window's background
    // colour.
    blank.fill(window_colour);
    struct Case {
        const char* what;
        bool by_key;
        int rate_position;  // 0: no graph
        int start_position;
    };
    // All the cases share one window, so the two without a graph must stay in front: once a later
    // case has drawn, the picture is no longer blank.
    const Case cases[] = {
        {"before the first graph, by the menu", false, 0, 0},
        {"before the first graph, by Ctrl+Shift+C", true, 0, 0},
        {"after the longest cobweb, by the menu", false, 580, 50},
        {"after a diverging cobweb, by Ctrl+Shift+C", true, 600, 200},
    };
    for (const Case& c : cases) {
        if (c.rate_position > 0) {
            draw(c.rate_position, c.start_position);
        }
        errors.clear();  // the diverging cobweb's own error
        // Replaces the image left by the case before. If a copy did nothing, the clipboard would
        // give no image and the size check would fail, instead of passing on old pixels.
        QApplication::clipboard()->setText(QStringLiteral("something else"));
        const WindowState before = window_state();
        if (c.by_key) {
            press(bar("sb_x"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            use_context_menu(pb(), QStringLiteral("Copy Picture"));
        }
        // QImage's comparison also takes in the format, so the clipboard's image is brought to the
        // same format as the expected one.
        const QImage copied =
            QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(copied.size(), QSize(440, 440)) << c.what;
        EXPECT_EQ(copied, picture()) << c.what;
        if (c.rate_position == 0) {
            EXPECT_EQ(copied, blank) << c.what;
        }
        EXPECT_TRUE(window_state() == before) << c.what;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(SaveCopyTest, SavePictureWritesExactlyTheRastersPixelsAsPng) {
    struct Case {
        const char* what;
        bool by_key;
        int rate_position;  // 0: no graph
        int start_position;
        const char* suggested;
    };
    // The suggested name is made of the two bars' values, with three decimals for w and two for x:
    // positions 500 and 30 give w2.500 and x0.30. The first case shows that a fresh window stands
    // at 1.000 and 1.00, and that a name is offered even with nothing drawn.
    const Case cases[] = {
        {"before the first graph", false, 0, 0, "cobweb-w1.000-x1.00.png"},
        {"the longest cobweb, by Ctrl+S", true, 580, 50, "cobweb-w2.900-x0.50.png"},
        {"a cycle of four, by the menu", false, 500, 30, "cobweb-w2.500-x0.30.png"},
    };
    for (const Case& c : cases) {
        if (c.rate_position > 0) {
            draw(c.rate_position, c.start_position);
        }
        // Every case saves to the same path, so from the second one on the save also has to
        // replace an existing picture.
        answer = in_folder("picture.png");
        asked.clear();
        const WindowState before = window_state();
        if (c.by_key) {
            press(memo(), Qt::Key_S, Qt::ControlModifier);
        } else {
            use_context_menu(pb(), QStringLiteral("Save Picture As…"));
        }
        ASSERT_EQ(asked.size(), 1) << c.what;
        EXPECT_EQ(asked[0], (QStringList{"Save Picture As…", c.suggested, "PNG image (*.png)"}));
        QImageReader reader(answer);
        EXPECT_EQ(reader.format(), "png") << c.what;
        EXPECT_EQ(reader.read().convertToFormat(QImage::Format_RGB32), picture()) << c.what;
        EXPECT_TRUE(window_state() == before) << c.what;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// A saved picture names what it shows; the command line's options come with it only where
// they draw the same file, and then they do.
TEST_F(SaveCopyTest, SavedPictureNamesWhatItShowsAndOptionsOnlyWhereTheyDrawItAgain) {
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* description;
        const char* options;  // none: no options chunk
    };
    const Case cases[] = {
        {"before the first graph", [] {}, "Nothing drawn yet", nullptr},
        {"one cobweb", [this] { draw(580, 50); }, "w = 2.900, x0 = 0.50",
         "--rate 2.900 --start 0.50 --picture <file>"},
        {"a graph alone",
         [this] {
             draw(500, 30);
             // The second graph wipes out the cobweb that draw has made, so the description names
             // the rate alone and the options have no start.
             click("b_graph");
         },
         "w = 2.500", "--rate 2.500 --picture <file>"},
        {"two cobwebs over each other",
         [this] {
             draw(580, 50);
             bar("sb_startx")->setValue(30);
             // No graph is drawn in between, so this cobweb lies over the first one. The curve's
             // rate is then named once, and only the last start is given.
             click("b_zeichne");
         },
         "Curve for w = 2.900 and 2 cobwebs, the last from x0 = 0.30, stopped after 1500 steps",
         nullptr},
        {"a cobweb at another rate than the curve's",
         [this] {
             bar("sb_x")->setValue(500);
             click("b_graph");
             // The bar moves after the graph was drawn, so the curve stays at 2.500 while the
             // cobweb is computed for 2.900. The description has to name both rates.
             bar("sb_x")->setValue(580);
             bar("sb_startx")->setValue(30);
             click("b_zeichne");
         },
         "Curve for w = 2.500 and cobweb for w = 2.900 from x0 = 0.30, stopped after 1500 steps",
         nullptr},
        {"a cobweb stepped part of its way",
         [this] {
             bar("sb_x")->setValue(580);
             click("b_graph");
             bar("sb_startx")->setValue(30);
             press(memo(), Qt::Key_F10, Qt::NoModifier);
             // Each F10 takes one step, so two presses end at the step 2 that the description
             // names.
             press(memo(), Qt::Key_F10, Qt::NoModifier);
         },
         "Curve for w = 2.900 and cobweb from x0 = 0.30, drawn step by step to step 2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();  // a fresh window
        c.act();
        answer = in_folder("window.png");
        press(memo(), Qt::Key_S, Qt::ControlModifier);
        QFile saved(answer);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        const QByteArray file = saved.readAll();
        const testing::PngChunks chunks = testing::png_chunks(file);
        ASSERT_TRUE(chunks.well_formed);
        EXPECT_EQ(chunks.texts.at("Title"), "cobweb");
        EXPECT_EQ(chunks.texts.at("Description"), c.description);
        if (c.options == nullptr) {
            EXPECT_EQ(chunks.texts.count("cobweb options"), 0U);
            continue;
        }
        // The options must match before they are used, because the next step runs the command line
        // program with them.
        ASSERT_EQ(chunks.texts.at("cobweb options"), c.options);
        // The placeholder for the file in the options becomes line.png, and the program runs
        // inside the test's folder, so its picture lands beside the window's own.
        const testing::ProgramResult again = testing::run_program(
            testing::reproducing_arguments(c.options, QStringLiteral("line.png")), folder.path(),
            {"LC_ALL=C"});
        ASSERT_EQ(again.exit_code, 0) << again.error.toStdString();
        QFile drawn_again(in_folder("line.png"));
        ASSERT_TRUE(drawn_again.open(QIODevice::ReadOnly));
        // The two files must agree byte for byte, which covers the text chunks and the compression
        // as well as the pixels.
        EXPECT_TRUE(drawn_again.readAll() == file);
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(SaveCopyTest, SaveHistoryWritesTheMemosLinesInUtf8) {
    draw(580, 50);
    answer = in_folder("history.txt");
    use_context_menu(memo()->viewport(), QStringLiteral("Save History As…"));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0],
              (QStringList{"Save History As…", "cobweb-w2.900-x0.50.txt", "Text file (*.txt)"}));
    const QByteArray saved = file_bytes(answer);
    // The heading, 1500 step lines and the closing line about the array's end make 1502 lines,
    // each ended by a newline.
    EXPECT_EQ(saved.count('\n'), 1502);
    EXPECT_TRUE(saved.startsWith("History\n1 x: 0.500000 y: 1.225000\n"));
    EXPECT_TRUE(saved.endsWith("\nAbruch, Ende des Arrays\n"));
    EXPECT_EQ(saved, history_text(history()));

    // What the user typed is saved too, as UTF-8, with its last line ended.
    memo()->setPlainText(QStringLiteral("History\nÄrger über 0,5\n\nx"));
    answer = in_folder("typed.txt");
    press(bar("sb_startx"), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The umlauts are written as their UTF-8 bytes. The literal is split after \xBC because a hex
    // escape takes in every hex digit that follows, and the b and e of the next letters would
    // count as such. The empty line in the middle must survive.
    EXPECT_EQ(file_bytes(answer), QByteArray("History\n\xC3\x84rger \xC3\xBC"
                                             "ber 0,5\n\nx\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

TEST_F(SaveCopyTest, CancelledSavesWriteNothing) {
    answer.clear();
    use_context_menu(pb(), QStringLiteral("Save Picture As…"));
    press(memo(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // Both saves must have reached the chooser; otherwise the empty folder would prove nothing
    // about cancelling.
    EXPECT_EQ(asked.size(), 2);
    EXPECT_TRUE(folder_listing().isEmpty());
    EXPECT_TRUE(errors.isEmpty());
}

// The window's own copy key differs from the memo's only by Shift, so this makes sure that plain
// Ctrl+C still puts text, and no picture, on the clipboard.
TEST_F(SaveCopyTest, CtrlCInTheMemoStillCopiesItsSelectedText) {
    draw(200, 100);
    memo()->setFocus();
    memo()->selectAll();
    QTest::keyClick(memo(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_FALSE(copied->hasImage());
    EXPECT_EQ(copied->text(), memo()->toPlainText());
}

// A folder the test cannot write to: its own folder made read-only, or, for a user whom
// permissions do not stop, the kernel's /sys, where nobody may create files.
QString unwritable_folder(const QString& inside) {
    const QString folder = inside + QStringLiteral("/read-only");
    QDir().mkdir(folder);
    // Read and execute allow listing and entering the folder, but not creating files in it. For a
    // user like root, isWritable still reports true after this, and /sys is taken instead.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return QFileInfo(folder).isWritable() ? QStringLiteral("/sys") : folder;
}

// One window goes through all the failures in turn. After each, the old file, the directory, the
// pipe, the folder's listing and the window must be as they were, and exactly one error must have
// been reported.
TEST_F(SaveCopyTest, FailedSavesNameTheFileAndTheReasonAndKeepTheOldFile) {
    draw(580, 50);
    const QString old_file = in_folder("old.png");
    const QByteArray old_bytes("the old file's bytes");
    {
        QFile file(old_file);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old_bytes);
    }
    const QString a_directory = in_folder("a-directory");
    ASSERT_TRUE(QDir().mkdir(a_directory));
    const QString read_only_folder = unwritable_folder(folder.path());
    // A pipe stands for every file that is not a regular one, such as /dev/null.
    const QString pipe = in_folder("a-pipe");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        const char* what;
        QString path;
        const char* action;
        const char* reason;
        rlim_t size_limit;  // 0: none
    };
    // The last two cases cap the file size at 1000 bytes in place of a full disk. The history
    // alone has 1502 lines, so it cannot fit, and the write fails partway, when a careless save
    // would already have damaged the old file.
    const Case cases[] = {
        {"a folder nobody may write to", read_only_folder + "/new.png", "Save Picture As…",
         "Permission denied", 0},
        {"a folder that does not exist", in_folder("missing/new.txt"), "Save History As…",
         "No such file or directory", 0},
        {"a name that is a directory", a_directory, "Save Picture As…",
         "Filename refers to a directory", 0},
        {"a pipe, which a file must not replace", pipe, "Save History As…", "Not a regular file",
         0},
        {"the disk fills up over an old picture", old_file, "Save Picture As…", "File too large",
         1000},
        {"the disk fills up over an old history", old_file, "Save History As…", "File too large",
         1000},
    };
    for (const Case& c : cases) {
        answer = c.path;
        errors.clear();
        const QStringList listing = folder_listing();
        const WindowState before = window_state();
        {
            // The limit lives only inside this block, so it covers the save and not the checks
            // that follow.
            std::optional<FileSizeLimit> limit;
            if (c.size_limit > 0) {
                limit.emplace(c.size_limit);
            }
            QWidget* target = QString::fromUtf8(c.action).contains(u"Picture")
                                  ? pb()
                                  : static_cast<QWidget*>(memo()->viewport());
            use_context_menu(target, QString::fromUtf8(c.action));
        }
        // The list must hold this one message and nothing else. Both parts go into a single arg
        // call, so a percent sign and digit in the path would not be taken for a placeholder.
        EXPECT_EQ(errors, QStringList{QStringLiteral("Cannot save %1: %2").arg(c.path, c.reason)})
            << c.what;
        EXPECT_EQ(file_bytes(old_file), old_bytes) << c.what;
        EXPECT_TRUE(QFileInfo(a_directory).isDir()) << c.what;
        struct stat pipe_status {};
        // A save that writes a temporary file and renames it over the target would turn the pipe
        // into a regular file, so its type is checked, not just that the name exists.
        EXPECT_TRUE(stat(QFile::encodeName(pipe).constData(), &pipe_status) == 0 &&
                    S_ISFIFO(pipe_status.st_mode))
            << c.what;
        // No temporary file is left beside the target.
        EXPECT_EQ(folder_listing(), listing) << c.what;
        // The listing does not look inside subfolders, and /sys lies outside the test's folder, so
        // this path needs its own check.
        EXPECT_FALSE(QFileInfo::exists(read_only_folder + "/new.png")) << c.what;
        EXPECT_TRUE(window_state() == before) << c.what;
    }
    // The window goes on: the next save works.
    answer = old_file;
    errors.clear();
    asked.clear();
    press(bar("sb_x"), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // The old path now holds the current picture, which shows that a successful save does replace
    // the file that the failed ones had to keep.
    EXPECT_EQ(QImage(old_file).convertToFormat(QImage::Format_RGB32), picture());
}

}  // namespace
}  // namespace cobweb
