#include "orbit/orbit_search.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace cobweb {
namespace {

// Steps of the map between two looks at the stop request: a few microseconds of work.
constexpr int steps_between_stop_checks = 256;

void check_step_limit(std::int64_t step_limit) {
    if (step_limit < 0) {
        throw std::invalid_argument("the step limit must not be negative");
    }
}

// The first step whose value a column shows when the orbit finds no repetition.
std::int64_t first_shown_step(std::int64_t step_limit) {
    return step_limit - step_limit / 2 + 1;
}

}  // namespace

OrbitSearch::OrbitSearch(double w, double x0, std::int64_t step_limit)
    : map_(w),
      x0_(x0),
      step_limit_(step_limit),
      shown_from_(first_shown_step(step_limit)),
      early_end_(std::min(shown_from_, step_limit)),
      x_(x0),
      tortoise_(x0),
      early_values_(early_end_) {
    check_step_limit(step_limit);
    early_values_.insert(x0);
    if (x0 < 0) {
        finish(OrbitKind::diverges, 0);
    } else if (step_limit == 0) {
        look_back_at_the_limit();
    }
}

void OrbitSearch::step() {
    switch (phase_) {
        case Phase::search:
            search_step();
            break;
        case Phase::early_values:
            early_values_step();
            break;
        case Phase::ahead:
            ahead_step();
            break;
        case Phase::behind_steps:
            x_ = map_(x_);
            phase_ = Phase::ahead_steps;
            break;
        case Phase::ahead_steps:
            meeting_step();
            break;
        case Phase::cycle_values:
            cycle_values_step();
            break;
        case Phase::done:
            break;
    }
}

void OrbitSearch::search_step() {
    x_ = map_(x_);
    ++step_;
    if (x_ < 0) {
        finish(OrbitKind::diverges, step_);
        return;
    }
    if (step_ < early_end_) {
        early_values_.insert(x_);
    } else if (step_ >= shown_from_) {
        if (last_values_.empty()) {
            last_values_.reserve(static_cast<std::size_t>(step_limit_ - shown_from_ + 1));
        }
        last_values_.push_back(x_);
    }
    if (x_ == tortoise_) {
        // The repetition lies at or before this step, so within the limit.
        find_cycle_start(step_ - tortoise_step_);
        return;
    }
    if (step_ - tortoise_step_ == tortoise_wait_) {
        tortoise_ = x_;
        tortoise_step_ = step_;
        tortoise_wait_ *= 2;
    }
    if (step_ == step_limit_) {
        look_back_at_the_limit();
    }
}

// The orbit repeats within the limit exactly when the value at the limit met before; the last
// earlier step j that holds it is one period back (a cycle that closes by the limit contains
// the value at the limit). Steps from shown_from_ on are kept; the earlier ones are run again.
void OrbitSearch::look_back_at_the_limit() {
    at_limit_ = x_;
    const std::int64_t kept = std::ssize(last_values_);
    for (std::int64_t i = kept - 2; i >= 0; --i) {
        if (last_values_[static_cast<std::size_t>(i)] == at_limit_) {
            find_cycle_start(step_limit_ - (shown_from_ + i));
            return;
        }
    }
    // Steps 0 .. early_end_ - 1: those before the kept ones, and before the limit.
    if (early_end_ <= 0 || !early_values_.may_contain(at_limit_)) {
        finish_without_repetition();
        return;
    }
    x_ = x0_;
    step_ = 0;
    last_meeting_ = x_ == at_limit_ ? 0 : -1;
    phase_ = Phase::early_values;
    if (early_end_ == 1) {
        early_values_step();  // nothing to run: step 0 alone
    }
}

void OrbitSearch::early_values_step() {
    if (step_ + 1 < early_end_) {
        x_ = map_(x_);
        ++step_;
        if (x_ == at_limit_) {
            last_meeting_ = step_;
        }
    }
    if (step_ + 1 >= early_end_) {
        if (last_meeting_ >= 0) {
            find_cycle_start(step_limit_ - last_meeting_);
        } else {
            finish_without_repetition();
        }
    }
}

// With the exact period known, the first step of the cycle j is where the orbit and the orbit
// `period` steps ahead first agree; the repetition is at m = j + period.
void OrbitSearch::find_cycle_start(std::int64_t period) {
    period_ = period;
    ahead_ = x0_;
    ahead_steps_left_ = period;
    phase_ = Phase::ahead;
}

void OrbitSearch::ahead_step() {
    ahead_ = map_(ahead_);
    if (--ahead_steps_left_ > 0) {
        return;
    }
    x_ = x0_;
    first_step_ = 0;
    meeting_step();
}

// Called with the orbit behind at first_step_ and the orbit ahead a period further; steps the
// one ahead first when it is behind's turn next.
void OrbitSearch::meeting_step() {
    if (phase_ == Phase::ahead_steps) {
        ahead_ = map_(ahead_);
        ++first_step_;
    }
    if (x_ == ahead_) {
        start_cycle_values();
    } else if (first_step_ + period_ >= step_limit_) {
        finish_without_repetition();  // m would lie beyond the limit
    } else {
        phase_ = Phase::behind_steps;
    }
}

void OrbitSearch::start_cycle_values() {
    last_values_ = std::vector<double>();
    result_ = {OrbitKind::cycle, first_step_, first_step_ + period_, {}};
    result_.values.reserve(static_cast<std::size_t>(period_));
    result_.values.push_back(x_);
    phase_ = period_ == 1 ? Phase::done : Phase::cycle_values;
}

void OrbitSearch::cycle_values_step() {
    x_ = map_(x_);
    result_.values.push_back(x_);
    if (std::ssize(result_.values) == period_) {
        phase_ = Phase::done;
    }
}

void OrbitSearch::finish(OrbitKind kind, std::int64_t repeat_step) {
    last_values_ = std::vector<double>();
    result_ = {kind, 0, repeat_step, {}};
    phase_ = Phase::done;
}

void OrbitSearch::finish_without_repetition() {
    result_ = {OrbitKind::none, 0, 0, std::move(last_values_)};
    phase_ = Phase::done;
}

void step_in_turn(std::span<OrbitSearch> searches, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        bool any_done = false;
        for (OrbitSearch& search : searches) {
            search.step();
            any_done = any_done || search.done();
        }
        if (any_done) {
            return;
        }
    }
}

std::optional<OrbitValues> follow_orbit(double w, double x0, std::int64_t step_limit,
                                        StopToken stop) {
    OrbitSearch search(w, x0, step_limit);
    while (!search.done()) {
        if (stop.stop_requested()) {
            return std::nullopt;
        }
        step_in_turn({&search, 1}, steps_between_stop_checks);
    }
    return search.take_result();
}

OrbitValues follow_orbit_with_table(double w, double x0, std::int64_t step_limit) {
    check_step_limit(step_limit);
    if (x0 < 0) {
        return {OrbitKind::diverges, 0, 0, {}};
    }
    // Adding +0.0 turns -0.0 into +0.0: the key compares as the values do.
    const auto key = [](double value) { return value + 0.0; };
    std::vector<double> orbit{x0};
    std::unordered_map<double, std::int64_t> first_met{{key(x0), 0}};
    const GrowthMap map(w);
    double x = x0;
    for (std::int64_t step = 1; step <= step_limit; ++step) {
        x = map(x);
        if (x < 0) {
            return {OrbitKind::diverges, 0, step, {}};
        }
        const auto [earlier, is_new] = first_met.try_emplace(key(x), step);
        if (!is_new) {
            const std::int64_t first_step = earlier->second;
            return {OrbitKind::cycle, first_step, step,
                    std::vector<double>(orbit.begin() + first_step, orbit.end())};
        }
        orbit.push_back(x);
    }
    return {OrbitKind::none, 0, 0,
            std::vector<double>(orbit.begin() + first_shown_step(step_limit), orbit.end())};
}

}  // namespace cobweb
