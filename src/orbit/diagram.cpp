#include "orbit/diagram.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "orbit/column_rates.h"
#include "orbit/orbit_search.h"

namespace cobweb {
namespace {

// Orbits a worker follows at once: enough for their steps to fill the processor's pipelines,
// but fewer where each keeps a long run of last values, so that these stay within some
// megabytes (2^21 values, two lanes, at a million steps).
int lane_count(std::int64_t steps) {
    constexpr std::int64_t most_lanes = 8;
    constexpr std::int64_t kept_values_per_worker = std::int64_t{1} << 21;
    return static_cast<int>(
        std::clamp(kept_values_per_worker / steps, std::int64_t{2}, most_lanes));
}

// Map steps of each orbit between two looks at the stop request: some microseconds of work.
constexpr int steps_between_stop_checks = 256;

// The columns handed out one at a time to whichever worker is free, and what went wrong.
class ColumnQueue {
public:
    ColumnQueue(const DiagramRequest& request, int first, int count, StopToken stop,
                std::atomic<int>* columns_done, const ColumnSink& sink)
        : request_(request),
          first_(first),
          count_(count),
          stop_(std::move(stop)),
          columns_done_(columns_done),
          sink_(sink),
          lane_count_(lane_count(request.steps)) {}

    // Whether every column was handed to the sink.
    bool finished() const { return finished_columns_ == count_; }

    // A worker's whole life: take columns until none is left or a stop is requested. A
    // worker follows several columns' orbits in turn, one map step each, so that their steps
    // overlap in the processor; each column's orbit is still its own.
    void work() {
        try {
            Lanes lanes;
            while (take_columns(lanes)) {
                if (stop_.stop_requested()) {
                    return;
                }
                step_in_turn(lanes.searches, steps_between_stop_checks);
                finish_columns(lanes);
            }
        } catch (...) {
            const std::lock_guard lock(failure_mutex_);
            if (!failure_) {
                failure_ = std::current_exception();
            }
            next_ = count();  // the others stop taking columns
        }
    }

    void rethrow_failure() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    int count() const { return count_; }

    // The columns a worker follows at once, and the band's index of each.
    struct Lanes {
        std::vector<OrbitSearch> searches;
        std::vector<int> indices;
        std::vector<double> rates;
    };

    // Fills the lanes with the next columns; false when no column is left to follow.
    bool take_columns(Lanes& lanes) {
        while (std::ssize(lanes.searches) < lane_count_) {
            const int index = next_.fetch_add(1);
            if (index >= count()) {
                break;
            }
            // The band's column `index` is the request's column first_ + index.
            const double w = column_rate(request_.rate_low, request_.rate_high, request_.columns,
                                         first_ + index);
            lanes.searches.emplace_back(w, request_.start, request_.steps);
            lanes.indices.push_back(index);
            lanes.rates.push_back(w);
        }
        finish_columns(lanes);  // a search may end before its first step
        return !lanes.searches.empty();
    }

    void finish_columns(Lanes& lanes) {
        for (std::size_t lane = lanes.searches.size(); lane-- > 0;) {
            if (!lanes.searches[lane].done()) {
                continue;
            }
            sink_(first_ + lanes.indices[lane],
                  summarize_orbit(lanes.rates[lane], lanes.searches[lane].take_result()));
            finished_columns_.fetch_add(1);
            if (columns_done_ != nullptr) {
                columns_done_->fetch_add(1);
            }
            std::swap(lanes.searches[lane], lanes.searches.back());
            std::swap(lanes.indices[lane], lanes.indices.back());
            std::swap(lanes.rates[lane], lanes.rates.back());
            lanes.searches.pop_back();
            lanes.indices.pop_back();
            lanes.rates.pop_back();
        }
    }

    const DiagramRequest& request_;
    int first_;
    int count_;
    StopToken stop_;
    std::atomic<int>* columns_done_;
    const ColumnSink& sink_;
    int lane_count_;
    std::atomic<int> finished_columns_{0};
    std::atomic<int> next_{0};
    std::mutex failure_mutex_;
    std::exception_ptr failure_;
};

unsigned worker_count(unsigned threads, int columns) {
#if defined(COBWEB_SINGLE_THREAD)
    // A WebAssembly module has no threads of its own: the page runs one module per Web Worker.
    threads = 1;
#endif
    if (threads == 0) {
        threads = std::max(1U, std::thread::hardware_concurrency());
    }
    return std::min(threads, static_cast<unsigned>(columns));
}

// Runs `work` on `count` workers, this thread being one of them, and returns once all are done;
// with one worker no thread is started at all. A thread the system refuses leaves its share
// to the others: the columns are handed out one at a time, so the result is the same.
template <class Work>
void run_on_workers(unsigned count, const Work& work) {
    std::vector<std::thread> workers;
    try {
        for (unsigned i = 1; i < count; ++i) {
            workers.emplace_back(work);
        }
    } catch (const std::system_error&) {
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

}  // namespace

void check_request(const DiagramRequest& request) {
    // The first column's rate checks the range and the column count.
    column_rate(request.rate_low, request.rate_high, request.columns, 0);
    if (!std::isfinite(request.start) || request.steps < 1) {
        throw std::invalid_argument("the start must be finite and the step limit at least 1");
    }
}

bool compute_diagram_columns(const DiagramRequest& request, int first, int count, StopToken stop,
                             const ColumnSink& sink, std::atomic<int>* columns_done,
                             unsigned threads) {
    check_request(request);
    if (first < 0 || count < 1 || first > request.columns - count) {
        throw std::invalid_argument("the band lies outside the diagram's columns");
    }
    ColumnQueue queue(request, first, count, std::move(stop), columns_done, sink);
    run_on_workers(worker_count(threads, count), [&queue] { queue.work(); });
    queue.rethrow_failure();
    return queue.finished();
}

}  // namespace cobweb
