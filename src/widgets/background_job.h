#pragma once
// A computation away from the event thread: one job at a time, a new one stopping the old, the
// result handed back on the event thread. Every window that computes runs its work this way.
//
// The worker never touches a widget: its result, or why it failed, comes back through the
// job's event queue. A result of a job that a newer one replaced, or that was cancelled, is
// dropped, by the generation each start counts up. Starting a job, cancelling or destroying
// the job object stops the running worker (through its stop token) and waits for it. Running
// out of memory is said in the owner's words; any other exception in its own.

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

namespace cobweb {

class JobThread : public QObject {
public:
    using FailureHandler = std::function<void(const QString& message)>;
    // The worker's part: the work, which returns the call that hands its result over on the
    // event thread, or none when it was stopped first.
    using Work = std::function<std::function<void()>(std::stop_token stop)>;

    // `out_of_memory` is what a failure for lack of memory says.
    JobThread(QString out_of_memory, FailureHandler on_failure);
    ~JobThread() override;

    // Stops the running job, if any, and starts `work` on a thread of its own.
    void run(Work work);
    // Stops the running job; its result never comes.
    void cancel();
    bool busy() const { return busy_; }

private:
    void post(std::uint64_t generation, std::function<void()> hand_over);

    QString out_of_memory_;
    FailureHandler on_failure_;
    std::jthread worker_;
    std::uint64_t generation_ = 0;
    bool busy_ = false;
};

// A job whose work computes a Result.
// Example: job.start([](std::stop_token) { return std::optional<int>(42); }) calls the result
// handler with 42 on the event thread, unless another start or a cancel came first.
template <class Result>
class BackgroundJob : public JobThread {
public:
    using ResultHandler = std::function<void(Result result)>;
    // What runs on the worker: the result, or none when `stop` was requested first.
    using Compute = std::function<std::optional<Result>(std::stop_token stop)>;

    BackgroundJob(QString out_of_memory, ResultHandler on_result, FailureHandler on_failure)
        : JobThread(std::move(out_of_memory), std::move(on_failure)),
          on_result_(std::move(on_result)) {}

    void start(Compute compute) {
        run([this, compute = std::move(compute)](std::stop_token stop) -> std::function<void()> {
            std::optional<Result> result = compute(std::move(stop));
            if (!result) {
                return {};
            }
            // Shared, so that the hand-over stays a copyable call without copying the result.
            return [this, kept = std::make_shared<Result>(std::move(*result))] {
                on_result_(std::move(*kept));
            };
        });
    }

private:
    ResultHandler on_result_;
};

}  // namespace cobweb
