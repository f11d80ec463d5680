// The split between the program and the window's module: a command-line run loads no graphics
// library, the program finds the module both in the build tree and in an installation, and a
// missing module is reported instead of crashing.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "cli/window_loader.h"
#include "cli/window_module_location.h"
#include "support/run_program.h"

namespace cobweb {
namespace {

using testing::run_program;
using testing::run_program_at;

const QString module_file = QString::fromUtf8(window_module_file);

// The shared objects the dynamic loader opened for the run, by file name, from its own record
// (LD_DEBUG=files): those linked, those they pulled in, and those loaded on demand.
QSet<QString> loaded_libraries(const QString& loader_record) {
    static const QRegularExpression opened(
        QStringLiteral(R"(file=(\S+) \[\d+\];\s+(?:needed|dynamically loaded) by)"));
    QSet<QString> names;
    for (const QRegularExpressionMatch& match : opened.globalMatch(loader_record)) {
        names.insert(match.captured(1).section(u'/', -1));
    }
    return names;
}

TEST(WindowModule, CommandLineRunsLoadNoGraphicsOrWindowLibrary) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QStringList runs[] = {
        {"--version"},
        {"--rate", "2.9", "--start", "0.5", "--picture", "p.png", "--history", "h.txt"},
        {"--orbit-diagram", "o.png", "--table", "t.csv", "--size", "64x64"},
    };
    for (const QStringList& arguments : runs) {
        const auto result = run_program(arguments, folder.path(), {"LD_DEBUG=files"});
        ASSERT_EQ(result.exit_code, 0) << arguments.join(u' ').toStdString();
        const QSet<QString> libraries = loaded_libraries(result.error);
        // The control: the record is read right, so an absent name means the library was not
        // loaded.
        EXPECT_TRUE(libraries.contains(QStringLiteral("libQt6Core.so.6")))
            << result.error.toStdString();
        for (const QString& library : libraries) {
            const bool graphical = library.startsWith(QStringLiteral("libQt6Gui")) ||
                                   library.startsWith(QStringLiteral("libQt6Widgets")) ||
                                   library.startsWith(QStringLiteral("libGL")) ||
                                   library.startsWith(QStringLiteral("libEGL")) ||
                                   library.startsWith(QStringLiteral("libX11")) ||
                                   library.startsWith(QStringLiteral("libxcb"));
            EXPECT_FALSE(graphical || library == module_file)
                << library.toStdString() << " loaded by: " << arguments.join(u' ').toStdString();
        }
    }
}

TEST(WindowModule, FoundBesideTheProgramOrAtItsInstalledPlace) {
    const QTemporaryDir build_tree;
    const QTemporaryDir installation;
    ASSERT_TRUE(build_tree.isValid() && installation.isValid());
    QFile beside(QDir(build_tree.path()).filePath(module_file));
    ASSERT_TRUE(beside.open(QIODevice::WriteOnly));
    const QString installed_bin = QDir(installation.path()).filePath(QStringLiteral("bin"));

    EXPECT_EQ(window_module_path(build_tree.path()), beside.fileName());
    // Nothing beside the program: the installed place relative to it, whether it is there yet
    // or not, so that a failure names where the module should be.
    EXPECT_EQ(
        QDir::cleanPath(window_module_path(installed_bin)),
        QDir::cleanPath(installed_bin + u'/' + QString::fromUtf8(window_module_relative_folder) +
                        u'/' + module_file));
    EXPECT_EQ(window_module_path(QString()),
              QString::fromUtf8(window_module_installed_folder) + u'/' + module_file);
}

TEST(WindowModule, MissingModuleIsReportedWithStatusOne) {
    // A copy of the program in a folder of its own has no module beside it or below.
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString program = QDir(folder.path()).filePath(QStringLiteral("cobweb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(COBWEB_EXECUTABLE), program));

    const auto result =
        run_program_at(program, {}, folder.path(), {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    EXPECT_EQ(result.exit_code, 1) << result.error.toStdString();
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Cannot open the window: ")))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains(module_file)) << result.error.toStdString();
}

}  // namespace
}  // namespace cobweb
