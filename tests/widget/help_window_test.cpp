// The help: F1 and "Help" in every window open the one help window, whose text names every
// key and menu entry the windows define, the texts the cobweb writes, and the version.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include "diagram_fixture.h"
#include "form_fixture.h"
#include "help_window/help_action.h"
#include "help_window/help_text.h"
#include "help_window/help_window.h"
#include "numeric/verbatim_texts.h"
#include "support/run_program.h"
#include "time_series_window/time_series_window.h"
#include "widgets/error_report.h"
#include "window/time_series_opener.h"

namespace cobweb {
namespace {

class HelpWindowTest : public DiagramTest {
protected:
    // F1 in `window`, made active first as a user's click would, with the focus on `target`.
    HelpWindow* press_f1(QWidget& window, QWidget& target) {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            throw std::runtime_error("the window does not become active");
        }
        target.setFocus();
        QTest::keyClick(&target, Qt::Key_F1);
        HelpWindow* help = open_help_window();
        if (help == nullptr || !QTest::qWaitForWindowActive(help)) {
            throw std::runtime_error("the help window does not open");
        }
        return help;
    }
};

// Every key of every action of `window`, and with `entries` every action's menu entry, must
// be in `text`: a new key or entry without its help fails here.
void expect_help_names_every_action(const QWidget& window, const QString& text,
                                    bool entries = true) {
    const QList<QAction*> actions = window.findChildren<QAction*>();
    ASSERT_FALSE(actions.isEmpty()) << window.objectName().toStdString();
    for (const QAction* action : actions) {
        if (action->isSeparator()) {
            continue;
        }
        const QString entry = QString(action->text()).remove(u'&');
        EXPECT_TRUE(!entries || text.contains(entry)) << "entry " << entry.toStdString();
        for (const QKeySequence& keys : action->shortcuts()) {
            const QString key = keys.toString(QKeySequence::PortableText);
            EXPECT_TRUE(text.contains(key))
                << "key " << key.toStdString() << " of " << entry.toStdString();
        }
    }
}

TEST_F(HelpWindowTest, F1InEitherWindowOpensTheOneHelpWindowAndRaisesIt) {
    HelpWindow* help = press_f1(*form, *bar("sb_startx"));
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), help);

    // Again from Form1, with the focus in another control: the same window comes back.
    HelpWindow* again = press_f1(*form, *memo());
    EXPECT_EQ(again, help);
    EXPECT_EQ(QApplication::activeWindow(), help);

    OrbitDiagramWindow* window = open_diagram();
    EXPECT_EQ(press_f1(*window, *canvas()), help);
    auto* steps = window->findChild<QWidget*>(QStringLiteral("steps"));
    EXPECT_EQ(press_f1(*window, *steps), help);
    QList<HelpWindow*> help_windows;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<HelpWindow*>(top)) {
            help_windows.append(found);
        }
    }
    EXPECT_EQ(help_windows.size(), 1);
}

TEST_F(HelpWindowTest, BothContextMenusHaveHelpAfterASeparator) {
    OrbitDiagramWindow* window = open_diagram();
    const QWidget* menu_owners[] = {control<QWidget>("pb"), canvas()};
    for (const QWidget* owner : menu_owners) {
        SCOPED_TRACE(owner->objectName().toStdString());
        // Both menus list their owner's actions: pb's through Qt, the canvas's through its
        // own handler, which also shows the entries' tool tips.
        const QList<QAction*> entries = owner->actions();
        const qsizetype index = entries.indexOf(owner->window()->findChild<QAction*>("help"));
        ASSERT_GE(index, 1);
        EXPECT_TRUE(entries[index - 1]->isSeparator());
        QAction* help = entries[index];
        EXPECT_EQ(help->text(), "Help");
        EXPECT_EQ(help->shortcut(), QKeySequence(Qt::Key_F1));
        EXPECT_TRUE(help->isShortcutVisibleInContextMenu());
        help->trigger();
        ASSERT_NE(open_help_window(), nullptr);
        EXPECT_TRUE(open_help_window()->isVisible());
    }
    EXPECT_EQ(window->findChildren<QAction*>(QStringLiteral("help")).size(), 1);
    EXPECT_EQ(form->findChildren<QAction*>(QStringLiteral("help")).size(), 1);
}

TEST_F(HelpWindowTest, TextNamesEveryKeyAndEntryOfEveryWindow) {
    HelpWindow* help = press_f1(*form, *bar("sb_x"));
    const QString text = help->text();
    {
        SCOPED_TRACE("Form1");
        expect_help_names_every_action(*form, text);
    }
    {
        SCOPED_TRACE("orbit diagram");
        expect_help_names_every_action(*open_diagram(), text);
    }
    {
        SCOPED_TRACE("time series");
        auto* opener = form->findChild<TimeSeriesOpener*>();
        ASSERT_NE(opener, nullptr);
        opener->open();
        ASSERT_NE(opener->window(), nullptr);
        expect_help_names_every_action(*opener->window(), text);
    }
    {
        // Its one action, Esc or Ctrl+W, is a key without a menu.
        SCOPED_TRACE("help");
        expect_help_names_every_action(*help, text, false);
    }
    // The history's own entry comes up with its standard menu, not among the actions above.
    EXPECT_TRUE(text.contains("Save History As…"));
}

TEST_F(HelpWindowTest, TextQuotesTheCobwebsTextsAsTheWindowShowsThem) {
    const QString text = press_f1(*form, *bar("sb_x"))->text();
    const QString shown[] = {
        QString::fromUtf8(verbatim::repetition),
        QString::fromUtf8(verbatim::array_end),
        error_box_text(QString::fromUtf8(verbatim::division_by_zero)),
        error_box_text(QString::fromUtf8(verbatim::invalid_operation)),
        QStringLiteral("History"),
        QStringLiteral("b_graph"),
        QStringLiteral("b_zeichne"),
        QStringLiteral("b_end"),
    };
    for (const QString& quoted : shown) {
        EXPECT_TRUE(text.contains(quoted)) << quoted.toStdString();
    }
}

TEST_F(HelpWindowTest, AboutNamesTheVersionTheProgramPrints) {
    const testing::ProgramResult result = testing::run_program({"--version"}, QDir::tempPath());
    ASSERT_EQ(result.exit_code, 0) << result.error.toStdString();
    // "cobweb 0.3.0": the program's name, then its version.
    const QString printed = QString::fromUtf8(result.out).trimmed().section(u' ', 1);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed, build_version());
    const QString text = press_f1(*form, *bar("sb_x"))->text();
    EXPECT_TRUE(text.contains("Version: " + printed + ".")) << text.toStdString();
    EXPECT_FALSE(text.contains("<!--"));
    EXPECT_TRUE(text.contains("MIT"));
}

TEST_F(HelpWindowTest, EscOrCtrlWClosesItAndF1OpensItAgain) {
    HelpWindow* help = press_f1(*form, *bar("sb_x"));
    auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("help_text"));
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(help->accessibleName(), "Help");
    EXPECT_EQ(browser->accessibleName(), "Help text");
    EXPECT_EQ(QApplication::focusWidget(), browser);
    QTest::keyClick(browser, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    // Closed means gone: the next F1 builds it afresh.
    EXPECT_TRUE(QTest::qWaitFor([] { return open_help_window() == nullptr; }));
    HelpWindow* again = press_f1(*form, *bar("sb_x"));
    EXPECT_TRUE(again->isVisible());
    QTest::keyClick(again->findChild<QTextBrowser*>(QStringLiteral("help_text")), Qt::Key_W,
                    Qt::ControlModifier);
    EXPECT_FALSE(again->isVisible());
}

// The heading of the help's section that the help window shows where its cursor stands.
QString shown_section(const HelpWindow& help) {
    const auto* browser = help.findChild<QTextBrowser*>(QStringLiteral("help_text"));
    return browser == nullptr ? QString() : browser->textCursor().block().text();
}

TEST_F(HelpWindowTest, F1FromAPictureWindowOpensTheHelpAtThatWindowsSection) {
    OrbitDiagramWindow* window = open_diagram();
    EXPECT_EQ(shown_section(*press_f1(*window, *canvas())), "The orbit diagram window");

    // The help already open, scrolled elsewhere: F1 in the time series brings its own section.
    auto* opener = form->findChild<TimeSeriesOpener*>();
    ASSERT_NE(opener, nullptr);
    opener->open();
    TimeSeriesWindow* series = opener->window();
    ASSERT_NE(series, nullptr);
    auto* picture = series->findChild<QWidget*>(QStringLiteral("series"));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(shown_section(*press_f1(*series, *picture)), "The time series window");

    // Form1 has no section of its own: the help stays where the reader left it.
    EXPECT_EQ(shown_section(*press_f1(*form, *bar("sb_x"))), "The time series window");
}

TEST_F(HelpWindowTest, CtrlWClosesEachPictureWindowWhileEscOnlyStopsItsComputation) {
    auto press = [](QWidget& target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget& window = *target.window();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        target.setFocus();
        QTest::keyClick(&target, key, modifiers);
    };
    OrbitDiagramWindow* window = open_diagram();
    QAction* cascade = window->findChild<QAction*>(QStringLiteral("cascade_table"));
    ASSERT_NE(cascade, nullptr);
    cascade->trigger();
    auto* table = window->findChild<QWidget*>(QStringLiteral("cascade_rows"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table->window()));

    auto* opener = form->findChild<TimeSeriesOpener*>();
    ASSERT_NE(opener, nullptr);
    opener->open();
    ASSERT_NE(opener->window(), nullptr);
    auto* series = opener->window()->findChild<QWidget*>(QStringLiteral("series"));
    ASSERT_NE(series, nullptr);

    QWidget* const targets[] = {table, canvas(), series};
    for (QWidget* target : targets) {
        QWidget& shown = *target->window();
        SCOPED_TRACE(shown.metaObject()->className());
        press(*target, Qt::Key_Escape, {});
        EXPECT_TRUE(shown.isVisible()) << "Esc stops a computation, it does not close";
        press(*target, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(shown.isVisible());
    }
    EXPECT_TRUE(form->isVisible());
}

TEST_F(HelpWindowTest, LeftOpenItDoesNotKeepTheProgramRunning) {
    press_f1(*form, *bar("sb_x"));
    // The program's own loop, ended by closing Form1 as the user does; the second timer only
    // ends a loop that would otherwise never return, and then the test fails.
    bool still_running = false;
    QTimer::singleShot(0, form.get(), [this] { form->close(); });
    QTimer::singleShot(60'000, qApp, [&still_running] {
        still_running = true;
        QCoreApplication::quit();
    });
    ASSERT_TRUE(QGuiApplication::quitOnLastWindowClosed());
    QApplication::exec();
    EXPECT_FALSE(still_running);
    // Nor does it outlive the loop that ends the program.
    EXPECT_EQ(open_help_window(), nullptr);
}

TEST(HelpText, VersionReplacesItsPlaceOnly) {
    struct Case {
        const char* why;
        const char* markdown;
        const char* expected;
    };
    const Case cases[] = {
        {"the header's example", "v <!--version-->ask<!--/version-->.", "v 0.3.0."},
        {"an empty place", "<!--version--><!--/version-->", "0.3.0"},
        {"no place: unchanged", "no version here", "no version here"},
        {"an unclosed place: unchanged", "v <!--version-->ask", "v <!--version-->ask"},
        {"only the first place", "<!--version-->a<!--/version--> <!--version-->b<!--/version-->",
         "0.3.0 <!--version-->b<!--/version-->"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(with_version(QString::fromUtf8(c.markdown), QStringLiteral("0.3.0")),
                  QString::fromUtf8(c.expected))
            << c.why;
    }
}

TEST(HelpText, TheBuiltInPageIsTheDocumentationsOwn) {
    QFile page(QStringLiteral(COBWEB_SOURCE_DIR "/docs/help.md"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(help_markdown(), with_version(QString::fromUtf8(page.readAll()), build_version()));
}

TEST(HelpWindowSize, FitsTheScreenLeavingRoomForTheFrame) {
    struct Case {
        const char* why;
        QSize available;
        QSize expected;
    };
    const Case cases[] = {
        {"the header's example: a small screen", QSize(640, 480), QSize(512, 384)},
        {"a desktop screen keeps the wanted size", QSize(1280, 1024), QSize(600, 700)},
        {"only the short side is cut", QSize(1920, 700), QSize(600, 560)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitted_size(QSize(600, 700), c.available), c.expected) << c.why;
    }
}

}  // namespace
}  // namespace cobweb
