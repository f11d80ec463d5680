#include "orbit/diagram.h"

#include <cmath>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "orbit/column_rates.h"

namespace cobweb {
namespace {

// The columns handed out one at a time to whichever worker is free, and what went wrong.
class ColumnQueue {
public:
    ColumnQueue(const DiagramRequest& request, int first, std::stop_token stop,
                std::atomic<int>* columns_done, std::vector<std::optional<Orbit>>& results)
        : request_(request),
          first_(first),
          stop_(std::move(stop)),
          columns_done_(columns_done),
          results_(results) {}

    // A worker's whole life: take columns until none is left or a stop is requested.
    void work() {
        try {
            for (int index = next_.fetch_add(1); index < count(); index = next_.fetch_add(1)) {
                if (!compute_column(index)) {
                    return;
                }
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
    int count() const { return static_cast<int>(results_.size()); }

    // The band's column `index`, which is the request's column first_ + index.
    bool compute_column(int index) {
        const double w =
            column_rate(request_.rate_low, request_.rate_high, request_.columns, first_ + index);
        std::optional<Orbit> orbit = compute_orbit(w, request_.start, request_.steps, stop_);
        if (!orbit) {
            return false;
        }
        results_[static_cast<std::size_t>(index)] = std::move(orbit);
        if (columns_done_ != nullptr) {
            columns_done_->fetch_add(1);
        }
        return true;
    }

    const DiagramRequest& request_;
    int first_;
    std::stop_token stop_;
    std::atomic<int>* columns_done_;
    std::vector<std::optional<Orbit>>& results_;
    std::atomic<int> next_{0};
    std::mutex failure_mutex_;
    std::exception_ptr failure_;
};

unsigned worker_count(unsigned threads, int columns) {
    if (threads == 0) {
        threads = std::max(1U, std::thread::hardware_concurrency());
    }
    return std::min(threads, static_cast<unsigned>(columns));
}

}  // namespace

void check_request(const DiagramRequest& request) {
    // The first column's rate checks the range and the column count.
    column_rate(request.rate_low, request.rate_high, request.columns, 0);
    if (!std::isfinite(request.start) || request.steps < 2) {
        throw std::invalid_argument("the start must be finite and the step limit at least 2");
    }
}

std::optional<std::vector<Orbit>> compute_diagram(const DiagramRequest& request,
                                                  std::stop_token stop,
                                                  std::atomic<int>* columns_done,
                                                  unsigned threads) {
    return compute_diagram_columns(request, 0, request.columns, std::move(stop), columns_done,
                                   threads);
}

std::optional<std::vector<Orbit>> compute_diagram_columns(const DiagramRequest& request, int first,
                                                          int count, std::stop_token stop,
                                                          std::atomic<int>* columns_done,
                                                          unsigned threads) {
    check_request(request);
    if (first < 0 || count < 1 || first > request.columns - count) {
        throw std::invalid_argument("the band lies outside the diagram's columns");
    }
    std::vector<std::optional<Orbit>> results(static_cast<std::size_t>(count));
    ColumnQueue queue(request, first, std::move(stop), columns_done, results);
    {
        std::vector<std::jthread> workers;
        const unsigned worker_total = worker_count(threads, count);
        for (unsigned i = 1; i < worker_total; ++i) {
            workers.emplace_back([&queue] { queue.work(); });
        }
        queue.work();  // this thread is one of the workers
    }                  // the workers join here
    queue.rethrow_failure();

    std::vector<Orbit> orbits;
    orbits.reserve(results.size());
    for (std::optional<Orbit>& orbit : results) {
        if (!orbit) {
            return std::nullopt;  // stopped before this column was done
        }
        orbits.push_back(std::move(*orbit));
    }
    return orbits;
}

}  // namespace cobweb
