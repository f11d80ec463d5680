#pragma once
// Ctrl+C, a hang-up or a termination request turned into a stop of the running computation.

#include <atomic>
#include <csignal>
#include <stop_token>
#include <thread>

namespace cobweb {

// While it lives, SIGINT, SIGTERM and SIGHUP no longer end the process: the first of them
// requests a stop on token() instead, so that a long run ends through its own code, says that
// it stopped and drops the files it opened (where the file system has no unnamed temporary
// files, those are visible beside their targets until dropped). Signals the process was
// started to ignore (as under nohup) stay ignored. Create it before any worker thread, which
// inherits the blocked signals; they are handed back when it is destroyed. signal_number()
// says which signal came, 0 when none did.
// Example: `kill -INT` during `cobweb --orbit-diagram o.png --steps 1000000` ends the program
// with status 130 and "Stopped; nothing was written", and no o.png is left.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    std::stop_token token() const { return stop_.get_token(); }
    int signal_number() const { return signal_; }

private:
    void watch();

    sigset_t watched_{};
    int signal_fd_ = -1;  // the watched signals, readable once one came
    int wake_fd_ = -1;    // written by the destructor to end the watcher at once
    sigset_t previous_mask_{};
    std::stop_source stop_;
    std::atomic<int> signal_{0};
    std::jthread watcher_;
};

}  // namespace cobweb
