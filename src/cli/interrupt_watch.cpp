#include "cli/interrupt_watch.h"

#include <pthread.h>

#include <ctime>

namespace cobweb {

InterruptWatch::InterruptWatch() {
    sigemptyset(&watched_);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&watched_, number);
    }
    // Blocked in this thread and so in every thread started from here on: the signals wait
    // for the watcher instead of ending the process wherever it is.
    pthread_sigmask(SIG_BLOCK, &watched_, &previous_mask_);
    watcher_ = std::jthread([this](std::stop_token done) { watch(done); });
}

InterruptWatch::~InterruptWatch() {
    watcher_.request_stop();
    watcher_.join();
    // A signal that came after the watcher stopped is delivered now, with its usual effect.
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

// Waits in short turns, so that the destructor's stop is seen within a tenth of a second.
void InterruptWatch::watch(std::stop_token done) {
    const timespec turn{0, 100'000'000};
    while (!done.stop_requested()) {
        const int number = sigtimedwait(&watched_, nullptr, &turn);
        if (number > 0) {
            signal_ = number;
            stop_.request_stop();
            return;
        }
    }
}

}  // namespace cobweb
