#include "cli/interrupt_watch.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace cobweb {

InterruptWatch::InterruptWatch() {
    sigemptyset(&watched_);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // A blocked signal is queued even while it is ignored, and the watcher would read it:
        // one the process was started to ignore (nohup, a background job) is left alone.
        struct sigaction disposition {};
        if (sigaction(number, nullptr, &disposition) == 0 && disposition.sa_handler != SIG_IGN) {
            sigaddset(&watched_, number);
        }
    }
    // Blocked in this thread and so in every thread started from here on: the signals wait
    // for the watcher instead of ending the process wherever it is.
    pthread_sigmask(SIG_BLOCK, &watched_, &previous_mask_);
    signal_fd_ = signalfd(-1, &watched_, SFD_CLOEXEC);
    wake_fd_ = eventfd(0, EFD_CLOEXEC);
    if (signal_fd_ >= 0 && wake_fd_ >= 0) {
        watcher_ = std::jthread([this] { watch(); });
    } else {
        // Without a watcher the signals keep their usual effect rather than being lost.
        pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
    }
}

InterruptWatch::~InterruptWatch() {
    if (watcher_.joinable()) {
        const std::uint64_t one = 1;
        while (write(wake_fd_, &one, sizeof one) < 0 && errno == EINTR) {
        }
        watcher_.join();
    }
    for (const int fd : {signal_fd_, wake_fd_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    // A signal that came after the watcher ended is delivered now, with its usual effect.
    pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
}

// Sleeps until a watched signal comes or the destructor wakes it, whichever is first.
void InterruptWatch::watch() {
    pollfd sources[] = {{signal_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
    while (poll(sources, 2, -1) < 0) {
        if (errno != EINTR) {
            return;
        }
    }
    signalfd_siginfo received{};
    if ((sources[0].revents & POLLIN) != 0 &&
        read(signal_fd_, &received, sizeof received) == sizeof received) {
        signal_ = static_cast<int>(received.ssi_signo);
        stop_.request_stop();
    }
}

}  // namespace cobweb
