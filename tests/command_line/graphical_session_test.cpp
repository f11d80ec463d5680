// Without a graphical session the program refuses the window with a message and status 1
// instead of letting the toolkit abort; a platform the user chose is always tried.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "cli/graphical_session.h"
#include "support/run_program.h"

namespace cobweb {
namespace {

// Checks the decision whether a window may be opened, first as a plain function and then through
// the real program. The table of cases hands has_graphical_session its arguments and environment
// as values, so those checks do not depend on the display of the machine running them. The later
// tests start the program in a fresh temporary folder and tell the outcomes apart by the error
// text, because a refusal and a window that fails to load both end with status 1.
struct SessionCase {
    const char* what;
    std::vector<const char*> arguments;  // after the program's name
    SessionEnvironment environment;
    bool expected;
};

// An environment's three strings are the chosen platform, the X display and the Wayland display,
// in that order. The last case needs options to be read together with their values: in "-style
// -platform" the second word is the style's value, so it chooses nothing.
const SessionCase session_cases[] = {
    {"nothing set: no session", {}, {}, false},
    {"an X display", {}, {"", ":0", ""}, true},
    {"a Wayland display", {}, {"", "", "wayland-0"}, true},
    {"a platform the user chose, without any display", {}, {"offscreen", "", ""}, true},
    {"a remote platform the user chose", {}, {"vnc", "", ""}, true},
    {"empty variables count as unset", {}, {"", "", ""}, false},
    {"the window's own options need a session too", {"-style", "fusion", "-reverse"}, {}, false},
    {"the platform chosen by its option", {"-platform", "offscreen"}, {}, true},
    {"the platform chosen by its option with =", {"-platform=offscreen"}, {}, true},
    {"an option without its platform chooses none", {"-platform"}, {}, false},
    {"an empty platform chooses none", {"-platform="}, {}, false},
    {"a style named like the option chooses no platform", {"-style", "-platform"}, {}, false},
};

TEST(GraphicalSession, WindowNeedsADisplayOrAPlatformTheUserChose) {
    for (const SessionCase& session : session_cases) {
        // The program's name takes the first place, as in a real argv, so a case's own arguments
        // start at index 1.
        std::vector<const char*> argv{"cobweb"};
        argv.insert(argv.end(), session.arguments.begin(), session.arguments.end());
        EXPECT_EQ(
            has_graphical_session(static_cast<int>(argv.size()), argv.data(), session.environment),
            session.expected)
            << session.what;
    }
}

TEST(GraphicalSession, ProgramWithoutDisplaySaysWhyAndEndsWithStatusOne) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QStringList& arguments : {QStringList(), QStringList{"-style", "fusion"}}) {
        const auto result = testing::run_program(arguments, folder.path());
        const std::string shown = arguments.join(u' ').toStdString();
        EXPECT_EQ(result.exit_code, 1) << shown << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.startsWith(u"cobweb's window needs a graphical session"))
            << shown << ": " << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(u"    cobweb --help\n")) << result.error.toStdString();
        EXPECT_TRUE(result.out.isEmpty()) << shown;
    }
}

// A copy of the program without the window's module beside it gets past the check to the
// loader, which says the module is missing: the platform the user chose is not refused.
TEST(GraphicalSession, PlatformTheUserChoseGoesOnToTheWindow) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = QDir(folder.path()).filePath(QStringLiteral("cobweb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(COBWEB_EXECUTABLE), program));
    struct Chosen {
        QStringList arguments;
        QStringList environment;
    };
    // One choice comes through the environment and one through the option, each with the other
    // left empty, so either has to be enough by itself.
    const Chosen chosen[] = {
        {{}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")}},
        {{QStringLiteral("-platform"), QStringLiteral("offscreen")}, {}},
    };
    for (const Chosen& choice : chosen) {
        const auto result =
            testing::run_program_at(program, choice.arguments, folder.path(), choice.environment);
        const std::string shown = (choice.environment + choice.arguments).join(u' ').toStdString();
        // A refusal gives status 1 as well, so only the start of the message below proves that the
        // check was passed.
        EXPECT_EQ(result.exit_code, 1) << shown;
        EXPECT_TRUE(result.error.startsWith(u"Cannot open the window: "))
            << shown << ": " << result.error.toStdString();
    }
}

}  // namespace
}  // namespace cobweb
