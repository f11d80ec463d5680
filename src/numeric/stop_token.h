#pragma once
// The core's way to be asked to stop: a flag a long computation looks at now and then.
//
// The core's computations run in the desktop's worker threads, on the command line and in a
// browser's Web Workers, whose standard library (libc++ 13 in the WebAssembly build) has no
// <stop_token>. So the core takes this small token. Where the library has std::stop_token, a
// std::stop_token converts to it implicitly, so the window's and the command line's jobs pass
// theirs as before.
//
// Example: StopSource source; StopToken token = source.token(); source.request_stop(); then
// token.stop_requested() is true. A default StopToken never stops.

#include <atomic>
#include <memory>
#include <version>

#if defined(__cpp_lib_jthread)
#include <stop_token>
#endif

namespace cobweb {

class StopToken {
public:
    StopToken() = default;
#if defined(__cpp_lib_jthread)
    // Implicit on purpose: callers holding a std::stop_token pass it where a StopToken is taken.
    StopToken(std::stop_token token) : standard_(std::move(token)) {}  // NOLINT
#endif

    bool stop_requested() const {
#if defined(__cpp_lib_jthread)
        if (standard_.stop_requested()) {
            return true;
        }
#endif
        return flag_ != nullptr && flag_->load(std::memory_order_relaxed);
    }

private:
    friend class StopSource;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const std::atomic<bool>> flag_;
#if defined(__cpp_lib_jthread)
    std::stop_token standard_;
#endif
};

// Owns the flag; its tokens see request_stop() from any thread.
class StopSource {
public:
    StopToken token() const { return StopToken(flag_); }
    void request_stop() { flag_->store(true, std::memory_order_relaxed); }
    bool stop_requested() const { return flag_->load(std::memory_order_relaxed); }

private:
    std::shared_ptr<std::atomic<bool>> flag_ = std::make_shared<std::atomic<bool>>(false);
};

}  // namespace cobweb
