/*
 * Runs work on a worker thread and queues its outcome to the thread the job object lives in. Each
 * run or cancel changes the generation, and a queued call acts only if its own number is still
 * current.
 */
#include "widgets/background_job.h"

#include <exception>
#include <new>

namespace cobweb {

JobThread::JobThread(QString out_of_memory, FailureHandler on_failure)
    : out_of_memory_(std::move(out_of_memory)), on_failure_(std::move(on_failure)) {}

JobThread::~JobThread() {
    // Joins the worker while the object is still whole; calls still queued are discarded by Qt
    // together with their receiver.
    cancel();
}

void JobThread::run(Work work) {
    worker_ = {};  // requests the stop and joins
    const std::uint64_t generation = ++generation_;
    busy_ = true;
    worker_ = std::jthread([this, generation, work = std::move(work)](std::stop_token stop) {
        try {
            if (std::function<void()> hand_over = work(std::move(stop))) {
                post(generation, std::move(hand_over));
            }
        } catch (const std::bad_alloc&) {
            post(generation, [this] { on_failure_(out_of_memory_); });
        } catch (const std::exception& error) {
            post(generation,
                 [this, message = QString::fromUtf8(error.what())] { on_failure_(message); });
        }
    });
}

void JobThread::cancel() {
    worker_ = {};
    ++generation_;
    busy_ = false;
}

void JobThread::post(std::uint64_t generation, std::function<void()> hand_over) {
    QMetaObject::invokeMethod(
        this,
        [this, generation, hand_over = std::move(hand_over)] {
            if (generation != generation_) {
                return;  // a newer job replaced this one, or it was cancelled
            }
            // Cleared before the hand-over, so a handler that starts another job does not have its
            // busy state overwritten afterwards.
            busy_ = false;
            hand_over();
        },
        Qt::QueuedConnection);
}

}  // namespace cobweb
