// What every window shares to be a picture window: one window of a kind, the program's one
// object of a kind, the job that computes off the event thread and hands back on it, and the
// wheel's notches.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWheelEvent>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "widgets/background_job.h"
#include "widgets/canvas_input.h"
#include "widgets/one_window.h"
#include "widgets/program_wide.h"

namespace cobweb {
namespace {

// Waits for a stop and then hands a result back anyway: what a job stopped a moment too late
// does. Such a result must never reach the owner.
std::optional<int> late_result(std::stop_token stop, int value) {
    // Ends only once a stop is requested, so a job running this must be replaced, cancelled or
    // destroyed; left alone it would spin forever. The yield lets the event thread run meanwhile.
    while (!stop.stop_requested()) {
        std::this_thread::yield();
    }
    return value;
}

// Filled through the references that Job's callbacks capture, so a record must be declared before
// its job and outlive it.
struct JobRecord {
    std::vector<int> results;
    std::vector<QString> failures;
};

class Job : public BackgroundJob<int> {
public:
    explicit Job(JobRecord& record)
        : BackgroundJob(
              QStringLiteral("Not enough memory"),
              [&record](int result) { record.results.push_back(result); },
              [&record](const QString& message) { record.failures.push_back(message); }) {}
};

// The wait keeps the event loop running, because a result is handed back on the event thread; a
// plain sleep here would hold that up. Gives false if the job is still busy after ten seconds.
bool wait_until_done(const JobThread& job) {
    return QTest::qWaitFor([&] { return !job.busy(); }, 10'000);
}

TEST(BackgroundJob, OnlyTheLastStartedJobHandsItsResultBack) {
    JobRecord record;
    Job job(record);
    // This worker cannot finish by itself: it returns 1 only after the second start has asked it
    // to stop, so its result is late on every run.
    job.start([](std::stop_token stop) { return late_result(stop, 1); });
    EXPECT_TRUE(job.busy());
    job.start([](std::stop_token) { return std::optional<int>(2); });
    ASSERT_TRUE(wait_until_done(job));
    // Lets a hand-back still in the event queue arrive, so that a stray 1 would show up in the
    // record.
    QApplication::processEvents();
    EXPECT_EQ(record.results, std::vector<int>{2}) << "the replaced job's result is dropped";
    EXPECT_TRUE(record.failures.empty());
}

TEST(BackgroundJob, ACancelledJobHandsNothingBack) {
    JobRecord record;
    Job job(record);
    job.start([](std::stop_token stop) { return late_result(stop, 1); });
    job.cancel();
    EXPECT_FALSE(job.busy());
    // After a cancel there is no busy state left to wait on, so the event loop runs for a fixed
    // time in which the worker can return its late 1.
    QTest::qWait(50);
    EXPECT_TRUE(record.results.empty());
    // A job stopped before its result hands back nothing either, and ends the busy state only
    // through a start or a cancel.
    job.start([](std::stop_token) { return std::optional<int>(); });
    job.cancel();
    QApplication::processEvents();
    EXPECT_TRUE(record.results.empty());
    EXPECT_TRUE(record.failures.empty());
}

TEST(BackgroundJob, FailuresSayWhyInTheOwnersWordsForMemory) {
    const struct {
        const char* why;
        std::function<std::optional<int>(std::stop_token)> work;
        QString said;
    } cases[] = {
        {"out of memory: the owner's text",
         [](std::stop_token) -> std::optional<int> { throw std::bad_alloc(); },
         QStringLiteral("Not enough memory")},
        {"any other error: its own text",
         [](std::stop_token) -> std::optional<int> { throw std::invalid_argument("N < 1"); },
         QStringLiteral("N < 1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh record and job for each case, so that the list of failures holds exactly one
        // message.
        JobRecord record;
        Job job(record);
        job.start(c.work);
        ASSERT_TRUE(wait_until_done(job));
        EXPECT_TRUE(record.results.empty());
        EXPECT_EQ(record.failures, std::vector<QString>{c.said});
    }
}

TEST(BackgroundJob, DestroyingTheJobStopsItsWorker) {
    JobRecord record;
    {
        // The inner scope ends the job while the record is still alive for the checks below.
        Job job(record);
        job.start([](std::stop_token stop) { return late_result(stop, 1); });
    }  // would hang here if the worker were not told to stop
    QApplication::processEvents();
    EXPECT_TRUE(record.results.empty());
}

TEST(OneWindow, MakesOneRaisesItKeepsItsViewAndClosesWithItsOwner) {
    QWidget owner;
    owner.show();
    int made = 0;
    QString kept;
    QPointer<QWidget> third;
    {
        OneWindow<QWidget> one(&owner);
        // The title is copied while the window still exists; afterwards the copy is what the test
        // can check.
        one.on_close([&kept](QWidget& window) { kept = window.windowTitle(); });
        const auto make = [&made] {
            ++made;
            auto* window = new QWidget;
            // Makes close() delete the window and not merely hide it, so the reference `first`
            // must not be used once the delete has run.
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setWindowTitle(QStringLiteral("view %1").arg(made));
            return window;
        };
        QWidget& first = one.open(make);
        EXPECT_EQ(&one.open(make), &first) << "open again raises the same window";
        EXPECT_EQ(made, 1);
        EXPECT_TRUE(first.isVisible());
        first.close();
        QApplication::processEvents();  // the deferred delete
        EXPECT_EQ(kept, QStringLiteral("view 1")) << "told before it went";
        EXPECT_EQ(one.window(), nullptr);
        // A QPointer turns null when its window is deleted, so it can be checked safely later. The
        // count tells that the window is new; its address would not, since memory can be reused.
        QPointer<QWidget> second = &one.open(make);
        EXPECT_EQ(made, 2) << "a closed window is made anew";
        owner.close();
        QApplication::processEvents();
        EXPECT_TRUE(second.isNull()) << "it closes with its owner";
        EXPECT_EQ(kept, QStringLiteral("view 2"));
        // Left open on purpose, to be ended by the end of the scope. No events are processed
        // before the null check, so the delete must not be deferred.
        third = &one.open(make);
    }
    EXPECT_EQ(made, 3);
    EXPECT_TRUE(third.isNull()) << "the opener deletes a window still open when it goes";
}

class Keeper : public QObject {
public:
    explicit Keeper(QObject* application) : QObject(application) {}
};

TEST(ProgramWide, OneObjectPerApplication) {
    Keeper& first = program_wide<Keeper>();
    EXPECT_EQ(&program_wide<Keeper>(), &first);
    EXPECT_EQ(first.parent(), QCoreApplication::instance());
}

TEST(WheelNotches, AFineWheelsStepsAddUpToWholeNotchesEitherWay) {
    // A notch is 120 units of angle, and what is left over carries on to the next event. So 300
    // gives 2 and keeps 60, and the next 60 makes 120, one more. In the last row the sum goes 60,
    // 0, -60, -120: half a notch backwards counts as 0, and only the full -120 gives -1.
    const struct {
        const char* why;
        std::vector<int> deltas;
        std::vector<int> notches;
    } cases[] = {
        {"a common wheel: one notch an event", {120, 120, -120}, {1, 1, -1}},
        {"a fine wheel: a third of a notch at a time", {40, 40, 40, 40}, {0, 0, 1, 0}},
        {"a fast turn: several notches in one event, the rest kept", {300, 60}, {2, 1}},
        {"back before a notch is whole: nothing", {60, -60, -60, -60}, {0, 0, 0, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew for each case, since a remainder carried over from the case before would shift
        // the counts.
        WheelNotches wheel;
        std::vector<int> taken;
        for (const int delta : c.deltas) {
            const QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta),
                                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            taken.push_back(wheel.take(event));
        }
        EXPECT_EQ(taken, c.notches);
    }
}

}  // namespace
}  // namespace cobweb
