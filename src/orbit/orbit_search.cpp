#include "orbit/orbit_search.h"

#include <stdexcept>
#include <unordered_map>

#include "model/growth_map.h"

namespace cobweb {
namespace {

// Steps of the map between two looks at the stop request: a few microseconds of work.
constexpr int steps_between_stop_checks = 256;

// The map for one rate, counting steps so that a stop request is seen soon.
class OrbitStepper {
public:
    OrbitStepper(double w, std::stop_token stop) : map_(w), stop_(std::move(stop)) {}

    double next(double x) const { return map_(x); }

    // False once a stop is requested; looks only every few hundred calls.
    bool may_go_on() {
        if (--until_check_ > 0) {
            return true;
        }
        until_check_ = steps_between_stop_checks;
        return !stop_.stop_requested();
    }

private:
    GrowthMap map_;
    std::stop_token stop_;
    int until_check_ = steps_between_stop_checks;
};

void check_step_limit(std::int64_t step_limit) {
    if (step_limit < 0) {
        throw std::invalid_argument("the step limit must not be negative");
    }
}

// The first step whose value a column shows when the orbit finds no repetition.
std::int64_t first_shown_step(std::int64_t step_limit) {
    return step_limit - step_limit / 2 + 1;
}

OrbitValues diverges_at(std::int64_t step) {
    return {OrbitKind::diverges, 0, step, {}};
}

OrbitValues no_repetition(std::vector<double> last_values) {
    return {OrbitKind::none, 0, 0, std::move(last_values)};
}

// With the exact period known, the first step of the cycle j is where the orbit and the orbit
// `period` steps ahead first agree; the repetition is at m = j + period. The values are
// re-made by running the orbit again. Nothing when m lies beyond the step limit.
std::optional<OrbitValues> cycle_with_period(OrbitStepper& map, double x0, std::int64_t period,
                                             std::int64_t step_limit,
                                             std::vector<double>& last_values) {
    double behind = x0;
    double ahead = x0;
    for (std::int64_t i = 0; i < period; ++i) {
        if (!map.may_go_on()) {
            return std::nullopt;
        }
        ahead = map.next(ahead);
    }
    std::int64_t first_step = 0;
    while (behind != ahead) {
        if (first_step + period >= step_limit) {
            return no_repetition(std::move(last_values));  // m would lie beyond the limit
        }
        if (!map.may_go_on()) {
            return std::nullopt;
        }
        behind = map.next(behind);
        ahead = map.next(ahead);
        ++first_step;
    }
    OrbitValues cycle{OrbitKind::cycle, first_step, first_step + period, {}};
    cycle.values.reserve(static_cast<std::size_t>(period));
    for (std::int64_t i = 0; i < period; ++i) {
        if (!map.may_go_on()) {
            return std::nullopt;
        }
        cycle.values.push_back(behind);
        behind = map.next(behind);
    }
    return cycle;
}

}  // namespace

std::optional<OrbitValues> follow_orbit(double w, double x0, std::int64_t step_limit,
                                        std::stop_token stop) {
    check_step_limit(step_limit);
    if (x0 < 0) {
        return diverges_at(0);
    }
    OrbitStepper map(w, std::move(stop));
    const std::int64_t shown_from = first_shown_step(step_limit);
    std::vector<double> last_values;

    // Brent's search up to the step limit: the tortoise waits at steps 0, 1, 3, 7, ... and the
    // orbit runs on until it meets the tortoise's value again. Once the tortoise sits in the
    // cycle the first meeting is exactly one period later. Every step is seen once in order,
    // so the first negative value and the shown values are found on the way.
    double x = x0;
    double tortoise = x0;
    std::int64_t tortoise_step = 0;
    std::int64_t power = 1;
    for (std::int64_t step = 1; step <= step_limit; ++step) {
        if (!map.may_go_on()) {
            return std::nullopt;
        }
        x = map.next(x);
        if (x < 0) {
            return diverges_at(step);
        }
        if (step >= shown_from) {
            if (last_values.empty()) {
                last_values.reserve(static_cast<std::size_t>(step_limit - shown_from + 1));
            }
            last_values.push_back(x);
        }
        if (x == tortoise) {
            // The repetition lies at or before this step, so within the limit.
            return cycle_with_period(map, x0, step - tortoise_step, step_limit, last_values);
        }
        if (step - tortoise_step == power) {
            tortoise = x;
            tortoise_step = step;
            power *= 2;
        }
    }

    // Not found yet, but the tortoise may have sat too early or the period be too long. If
    // the orbit repeats within the limit, the value at the limit lies in the cycle and comes
    // back within another step_limit steps, one period later; after a negative value nothing
    // repeats.
    const double at_limit = x;
    for (std::int64_t period = 1; period <= step_limit; ++period) {
        if (!map.may_go_on()) {
            return std::nullopt;
        }
        x = map.next(x);
        if (x < 0) {
            break;
        }
        if (x == at_limit) {
            return cycle_with_period(map, x0, period, step_limit, last_values);
        }
    }
    return no_repetition(std::move(last_values));
}

OrbitValues follow_orbit_with_table(double w, double x0, std::int64_t step_limit) {
    check_step_limit(step_limit);
    if (x0 < 0) {
        return diverges_at(0);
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
            return diverges_at(step);
        }
        const auto [earlier, is_new] = first_met.try_emplace(key(x), step);
        if (!is_new) {
            const std::int64_t first_step = earlier->second;
            return {OrbitKind::cycle, first_step, step,
                    std::vector<double>(orbit.begin() + first_step, orbit.end())};
        }
        orbit.push_back(x);
    }
    return no_repetition(
        std::vector<double>(orbit.begin() + first_shown_step(step_limit), orbit.end()));
}

}  // namespace cobweb
