// A run's outputs are one result: a failure anywhere before the files replace their targets
// leaves every file as it was, two outputs never end at one file, a signal the program was
// started to ignore stays ignored, and the diagram's workers follow the CPUs the process may
// use.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <functional>
#include <vector>

#include "output/usable_cpus.h"
#include "process_status.h"
#include "program_folder.h"

namespace cobweb {
namespace {

using testing::blocks_signal;
using testing::process_status;
using testing::ProgramResult;
using testing::signal_pending;

class OneResultTest : public testing::ProgramFolderTest {
protected:
    // The program started as run() starts it, with `in_child` done in the child before it
    // runs the program, and its standard output into `output_file` when one is given.
    ProgramResult run_prepared(const QStringList& arguments, const std::function<void()>& in_child,
                               const QString& output_file = {}) const {
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.setChildProcessModifier(in_child);
        if (!output_file.isEmpty()) {
            program.setStandardOutputFile(output_file);
        }
        program.start(QStringLiteral(COBWEB_EXECUTABLE), arguments);
        ProgramResult result;
        if (!program.waitForFinished(60'000) || program.exitStatus() != QProcess::NormalExit) {
            program.kill();
            program.waitForFinished();
            result.error = QStringLiteral("the program crashed or hung");
            return result;
        }
        result.exit_code = program.exitCode();
        result.out = program.readAllStandardOutput();
        result.error = QString::fromUtf8(program.readAllStandardError());
        return result;
    }

    void put(const char* name, const QByteArray& bytes) const {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    void link(const char* name, const char* target) const {
        ASSERT_EQ(symlink(target, QFile::encodeName(folder.filePath(QString::fromLatin1(name)))), 0)
            << name;
    }

    void clear() const {
        for (const QString& name : written_files()) {
            QFile::remove(folder.filePath(name));
        }
    }
};

// Each command's picture with its text: the pictures stay below the file size limit of the
// full disk below, the texts grow beyond it.
struct PictureAndText {
    const char* what;
    QStringList arguments;  // with keep.png and keep.csv as the picture and the text
    const char* text_option;
};

const PictureAndText picture_and_text[] = {
    {"orbit diagram and table",
     {"--orbit-diagram", "keep.png", "--size", "800x16", "--table", "keep.csv"},
     "--table"},
    {"cobweb picture and history",
     {"--rate", "2.9", "--start", "0.5", "--picture", "keep.png", "--history", "keep.csv"},
     "--history"},
    {"time series and table",
     {"--time-series", "keep.png", "--rate", "2.9", "--start", "0.5", "--steps", "2000", "--table",
      "keep.csv"},
     "--table"},
};

// A disk that fills up between the picture (a few kB) and the text (above 40 kB): the limit
// on a file's size fails a write as a full disk does, with its own reason.
void full_after_the_picture() {
    constexpr rlim_t room = 40'000;
    const rlimit limit{room, room};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

QStringList renamed(QStringList arguments) {
    return arguments.replaceInStrings(QStringLiteral("keep"), QStringLiteral("new"));
}

TEST_F(OneResultTest, TextThatCannotBeWrittenLeavesThePictureAsItWas) {
    for (const PictureAndText& c : picture_and_text) {
        put("keep.png", "the old picture");
        put("keep.csv", "the old text");
        const ProgramResult kept = run_prepared(c.arguments, full_after_the_picture);
        EXPECT_EQ(kept.exit_code, 2) << c.what;
        EXPECT_EQ(kept.error, QStringLiteral("Cannot save keep.csv: File too large\n")) << c.what;
        EXPECT_EQ(file_bytes("keep.png"), "the old picture") << c.what;
        EXPECT_EQ(file_bytes("keep.csv"), "the old text") << c.what;
        EXPECT_EQ(written_files(), (QStringList{"keep.csv", "keep.png"})) << c.what;
        clear();

        const ProgramResult fresh = run_prepared(renamed(c.arguments), full_after_the_picture);
        EXPECT_EQ(fresh.exit_code, 2) << c.what;
        EXPECT_TRUE(written_files().isEmpty())
            << c.what << ": " << written_files().join(u' ').toStdString();
    }
}

TEST_F(OneResultTest, StandardOutputThatFailsLeavesNoPicture) {
    const char* full_device = "/dev/full";
    ASSERT_TRUE(QFile::exists(QString::fromLatin1(full_device)));
    for (const PictureAndText& c : picture_and_text) {
        QStringList arguments = c.arguments;
        arguments.replaceInStrings(QStringLiteral("keep.csv"), QStringLiteral("-"));
        const ProgramResult result = run_prepared(
            arguments, [] {}, QString::fromLatin1(full_device));
        EXPECT_EQ(result.exit_code, 2) << c.what;
        EXPECT_TRUE(result.error.startsWith(u"Cannot write the ")) << c.what;
        EXPECT_TRUE(written_files().isEmpty())
            << c.what << ": " << written_files().join(u' ').toStdString();
    }
}

TEST_F(OneResultTest, HelpAndVersionThatCannotBeWrittenFail) {
    const struct {
        const char* option;
        const char* message;
    } cases[] = {{"--help", "Cannot write the help to standard output\n"},
                 {"--version", "Cannot write the version to standard output\n"}};
    for (const auto& c : cases) {
        const ProgramResult result = run_prepared(
            {QString::fromLatin1(c.option)}, [] {}, QStringLiteral("/dev/full"));
        EXPECT_EQ(result.exit_code, 2) << c.option;
        EXPECT_EQ(result.error, QString::fromLatin1(c.message)) << c.option;
    }
}

// Links laid out before the run, each a name and what it points to; the target may not exist.
struct Link {
    const char* name;
    const char* target;
};

TEST_F(OneResultTest, OutputsThatEndAtOneFileAreRefused) {
    const struct {
        const char* what;
        std::vector<Link> links;
        QStringList arguments;
        const char* message;
    } cases[] = {
        {"a dangling link to the diagram",
         {{"t.csv", "a.png"}},
         {"--orbit-diagram", "a.png", "--size", "16x16", "--table", "t.csv"},
         "--orbit-diagram and --table name the same file: t.csv"},
        {"a chain of links, the last dangling",
         {{"t.csv", "u"}, {"u", "./a.png"}},
         {"--orbit-diagram", "a.png", "--size", "16x16", "--table", "t.csv"},
         "--orbit-diagram and --table name the same file: t.csv"},
        {"a link to the folder",
         {{"here", "."}},
         {"--orbit-diagram", "a.png", "--size", "16x16", "--table", "here/a.png"},
         "--orbit-diagram and --table name the same file: here/a.png"},
        {"the picture a dangling link to the table",
         {{"a.png", "t.csv"}},
         {"--time-series", "a.png", "--rate", "2.9", "--start", "0.5", "--table", "t.csv"},
         "--time-series and --table name the same file: t.csv"},
        {"a dangling link to the cobweb's picture",
         {{"h.txt", "p.png"}},
         {"--rate", "2.9", "--start", "0.5", "--picture", "p.png", "--history", "h.txt"},
         "--picture and --history name the same file: h.txt"},
    };
    for (const auto& c : cases) {
        for (const Link& l : c.links) {
            link(l.name, l.target);
        }
        const QStringList before = written_files();
        const ProgramResult result = run(c.arguments);
        EXPECT_EQ(result.exit_code, 2) << c.what;
        EXPECT_EQ(result.error, QString::fromLatin1(c.message) + u'\n') << c.what;
        EXPECT_EQ(written_files(), before) << c.what;
        clear();
    }
}

// Links to distinct files are no conflict: each output reaches its own target through them.
TEST_F(OneResultTest, OutputsThroughLinksToDistinctFilesAreWritten) {
    link("picture", "a.png");
    link("table", "t.csv");
    const ProgramResult result =
        run({"--orbit-diagram", "picture", "--size", "16x16", "--table", "table"});
    EXPECT_EQ(result.exit_code, 0) << result.error.toStdString();
    EXPECT_TRUE(file_bytes("a.png").startsWith("\x89PNG"));
    EXPECT_TRUE(file_bytes("t.csv").startsWith("w,"));
}

// Long runs, stopped (SIGSTOP) once they watch for signals, sent a signal they were started to
// ignore and then SIGTERM, and let go on: a watched ignored signal would be read first (the
// lower number) and end the run with its own status.
TEST_F(OneResultTest, SignalsIgnoredAtStartStayIgnored) {
    const QStringList runs[] = {
        {"--orbit-diagram", "o.png", "--table", "t.csv", "--rates", "2.9:3", "--steps", "1000000",
         "--size", "8000x16"},
        {"--time-series", "s.png", "--rate", "2.9", "--start", "0.5", "--steps", "1000000",
         "--table", "t.csv"},
        {"--cascade", "--depth", "14", "--table", "c.csv"},
    };
    for (const QStringList& arguments : runs) {
        for (const int ignored : {SIGHUP, SIGINT}) {
            const QString what = arguments.front() + QStringLiteral(" ignoring %1").arg(ignored);
            QProcess program;
            program.setWorkingDirectory(folder.path());
            program.setChildProcessModifier([ignored] {
                std::signal(ignored, SIG_IGN);
                std::signal(SIGTERM, SIG_DFL);
            });
            program.start(QStringLiteral(COBWEB_EXECUTABLE), arguments);
            ASSERT_TRUE(program.waitForStarted());
            const auto pid = static_cast<pid_t>(program.processId());
            while (!blocks_signal(pid, SIGTERM) && !program.waitForFinished(1)) {
            }
            ASSERT_EQ(program.state(), QProcess::Running) << what.toStdString();
            ASSERT_EQ(kill(pid, SIGSTOP), 0);
            ASSERT_EQ(kill(pid, ignored), 0);
            ASSERT_EQ(kill(pid, SIGTERM), 0);
            ASSERT_EQ(kill(pid, SIGCONT), 0);
            ASSERT_TRUE(program.waitForFinished(60'000)) << what.toStdString();
            EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what.toStdString();
            EXPECT_EQ(program.exitCode(), 128 + SIGTERM) << what.toStdString();
            EXPECT_TRUE(written_files().isEmpty()) << what.toStdString();
            clear();
        }
    }
}

// A signal that comes while the text goes to standard output, after the computation: the
// files have not replaced their targets yet, so the run still ends as stopped, with no file.
// The text is far larger than a pipe holds, so the program waits in its printing until the
// test reads on.
TEST_F(OneResultTest, SignalWhileTheTextIsPrintedWritesNothing) {
    const QStringList runs[] = {
        {"--time-series", "s.png", "--rate", "2.9", "--start", "0.5", "--steps", "1000000",
         "--table", "-"},
        {"--orbit-diagram", "o.png", "--rates", "2.9:3", "--steps", "4000", "--size", "8000x16",
         "--table", "-"},
    };
    for (const QStringList& arguments : runs) {
        const std::string what = arguments.front().toStdString();
        QProcess program;
        program.setWorkingDirectory(folder.path());
        program.start(QStringLiteral(COBWEB_EXECUTABLE), arguments);
        ASSERT_TRUE(program.waitForReadyRead(60'000)) << what;
        const auto pid = static_cast<pid_t>(program.processId());
        kill(pid, SIGTERM);
        // The program waits in its printing until the test reads on: the signal is sent while
        // the text goes out, once its watcher has taken it, however long that takes on a busy
        // machine. (Reading on at once could let the printing end before the watcher runs.)
        while (signal_pending(pid, SIGTERM)) {
            QThread::msleep(1);
        }
        // Waiting reads on, so the program can print the rest.
        ASSERT_TRUE(program.waitForFinished(60'000)) << what;
        EXPECT_GT(program.readAllStandardOutput().size(), 1 << 18)
            << what << ": the text outgrows the pipe";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << what;
        EXPECT_EQ(program.exitCode(), 128 + SIGTERM) << what;
        EXPECT_EQ(program.readAllStandardError(), "Stopped; nothing was written\n") << what;
        EXPECT_TRUE(written_files().isEmpty()) << what;
        clear();
    }
}

// The CPUs this process may run on, as the system lists them.
std::vector<int> allowed_cpus() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> cpus;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &set)) {
                cpus.push_back(cpu);
            }
        }
    }
    return cpus;
}

// The first `count` of `cpus` (no allocation: it also runs in a freshly forked child).
void allow_only(const std::vector<int>& cpus, std::size_t count) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (std::size_t i = 0; i < count; ++i) {
        CPU_SET(cpus[i], &set);
    }
    sched_setaffinity(0, sizeof set, &set);
}

TEST(UsableCpus, CountsTheCpusTheProcessMayRunOn) {
    const std::vector<int> all = allowed_cpus();
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(usable_cpu_count(), all.size());
    for (const std::size_t kept : {std::size_t{1}, std::size_t{2}}) {
        if (kept <= all.size()) {
            allow_only(all, kept);
            EXPECT_EQ(usable_cpu_count(), kept);
        }
    }
    allow_only(all, all.size());
}

// A diagram run on one CPU: beside the signal watcher, the main thread is its only worker.
TEST_F(OneResultTest, DiagramWorkersFollowTheCpusTheProcessMayUse) {
    const std::vector<int> cpus = allowed_cpus();
    QProcess program;
    program.setWorkingDirectory(folder.path());
    program.setChildProcessModifier([&cpus] { allow_only(cpus, 1); });
    program.start(QStringLiteral(COBWEB_EXECUTABLE),
                  {"--orbit-diagram", "o.png", "--rates", "2.9:3", "--steps", "1000000", "--size",
                   "8000x16"});
    ASSERT_TRUE(program.waitForStarted());
    const auto pid = static_cast<pid_t>(program.processId());
    while (!blocks_signal(pid, SIGTERM) && !program.waitForFinished(1)) {
    }
    // The workers start right after the files are opened; look a while for any beyond one.
    int most_threads = 0;
    for (int look = 0; look < 200 && program.state() == QProcess::Running; ++look) {
        most_threads = std::max(most_threads, process_status(pid, "Threads").toInt());
        program.waitForFinished(1);
    }
    ASSERT_EQ(program.state(), QProcess::Running);
    kill(pid, SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60'000));
    EXPECT_EQ(most_threads, 2);
}

}  // namespace
}  // namespace cobweb
