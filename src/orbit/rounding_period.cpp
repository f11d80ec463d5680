#include "orbit/rounding_period.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "numeric/extended.h"
#include "orbit/periodic_point.h"
#include "orbit/split_exponent.h"
#include "orbit/units_apart.h"

namespace cobweb {
namespace {

// The divisors of p in increasing order.
std::vector<std::int64_t> divisors(std::int64_t p) {
    std::vector<std::int64_t> small;
    std::vector<std::int64_t> large;
    for (std::int64_t d = 1; d * d <= p; ++d) {
        if (p % d == 0) {
            small.push_back(d);
            if (d * d != p) {
                large.push_back(p / d);
            }
        }
    }
    small.insert(small.end(), large.rbegin(), large.rend());
    return small;
}

// One unit in the last place of the cycle's largest value: what one rounded step may err by,
// at most, twice over.
double largest_step_error(const std::vector<double>& cycle) {
    double largest = 0;
    for (const double value : cycle) {
        largest = std::max(largest, std::fabs(value));
    }
    return std::nextafter(largest, std::numeric_limits<double>::infinity()) - largest;
}

// Whether the map's cycle through `found` lies within the computed values: its i-th point
// within the spread of cycle[i], cycle[i + q], ... widened by the distance rounding can hold a
// computed orbit from an attracting cycle (see the header). Only for |multiplier| < 1.
bool shadows(const ExtendedGrowthMap& map, const PeriodicPoint& found,
             const std::vector<double>& cycle, std::int64_t q, double step_error) {
    const Extended one(1);
    const Extended error(step_error);
    const Extended two(2);
    Extended bound = error * found.pass.error_gain / (one - found.pass.multiplier.abs());
    Extended y = found.point;
    const auto period = static_cast<std::int64_t>(cycle.size());
    for (std::int64_t i = 0; i < q; ++i) {
        double low = cycle[static_cast<std::size_t>(i)];
        double high = low;
        for (std::int64_t k = i + q; k < period; k += q) {
            low = std::min(low, cycle[static_cast<std::size_t>(k)]);
            high = std::max(high, cycle[static_cast<std::size_t>(k)]);
        }
        const Extended margin = two * bound;
        if (y < Extended(low) - margin || y > Extended(high) + margin) {
            return false;
        }
        Extended derivative;
        y = map.step(y, derivative);
        bound = derivative.abs() * bound + error;
    }
    return true;
}

std::uint64_t most_doubles_apart(const std::vector<double>& cycle, std::size_t q) {
    std::uint64_t most = 0;
    for (std::size_t i = 0; i < cycle.size(); ++i) {
        most = std::max(most, units_apart(cycle[i], cycle[(i + q) % cycle.size()]));
    }
    return most;
}

// Newton's iterates stay within the computed values' range widened by its own width and 1/16:
// the cycle a cycle shadows lies within that range and its margin, and a search that strays
// farther has wandered off.
SearchWindow search_window(const std::vector<double>& cycle) {
    const auto [low, high] = std::minmax_element(cycle.begin(), cycle.end());
    const Extended width = Extended(*high) - Extended(*low);
    const Extended slack = width + Extended(0.0625);
    SearchWindow window{Extended(*low) - slack, Extended(*high) + slack, 2};
    for (const Extended& end : {window.low, window.high}) {
        if (end != Extended() && end.is_finite()) {
            window.escape_exponent = std::max(window.escape_exponent, end.binary_exponent() + 2);
        }
    }
    return window;
}

// |f'(v_0) * ... * f'(v_(k-1))| over the computed values themselves, as the divisors grow:
// values that shadow an attracting cycle of period q multiply over their first q to nearly its
// multiplier, so where they multiply to 2 or more no Newton search is needed. Plain double
// factors as the exponent forms them, the product kept from overflowing (split_exponent.h).
class ValuesMultiplier {
public:
    ValuesMultiplier(double w, const std::vector<double>& cycle) : w_(w), cycle_(cycle) {}

    // Whether the first q values multiply to 2 or more; q only grows from call to call.
    bool at_least_two(std::int64_t q) {
        for (; done_ < q; ++done_) {
            const double factor =
                std::fabs(1 + w_ * (1 - 2 * cycle_[static_cast<std::size_t>(done_)]));
            if (!std::isfinite(factor)) {
                infinite_ = true;
            } else {
                significand_ = split_exponent(significand_ * factor, exponent_);
            }
        }
        // significand_ in [1/2, 1) (or 0): the product is 2 or more from the exponent 2 on.
        return infinite_ || (significand_ != 0 && exponent_ >= 2);
    }

private:
    double w_;
    const std::vector<double>& cycle_;
    std::int64_t done_ = 0;
    double significand_ = 1;
    std::int64_t exponent_ = 0;
    bool infinite_ = false;
};

}  // namespace

std::int64_t rounding_check_steps(std::int64_t period) {
    return 4 * period + 4096;
}

RoundingPeriod rounding_period(double w, const std::vector<double>& cycle) {
    const auto period = static_cast<std::int64_t>(cycle.size());
    if (period == 0) {
        return {};
    }
    const ExtendedGrowthMap map(w);
    const double step_error = largest_step_error(cycle);
    // Newton stops once the cycle closes to a sixteenth of what the orbit's own roundings could
    // move it: far below the margin, and well above the extended type's own noise.
    const Extended tolerance = Extended(step_error) * Extended(0.0625);
    const SearchWindow window = search_window(cycle);
    const Extended one(1);
    ValuesMultiplier values_multiplier(w, cycle);
    std::int64_t steps_left = rounding_check_steps(period);
    for (const std::int64_t q : divisors(period)) {
        if (values_multiplier.at_least_two(q)) {
            continue;
        }
        const std::optional<PeriodicPoint> found =
            newton_periodic_point(map, cycle.front(), q, tolerance, window, steps_left);
        if (found && found->pass.multiplier.abs() < one &&
            shadows(map, *found, cycle, q, step_error)) {
            return {q, true, found->pass.multiplier.to_double(), found->point.to_double(),
                    q == period ? 0 : most_doubles_apart(cycle, static_cast<std::size_t>(q))};
        }
    }
    return {period, false, 0, 0, 0};
}

}  // namespace cobweb
