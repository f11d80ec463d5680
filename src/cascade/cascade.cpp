/*
 * Measures the cascade in two stages: a climb that finds the rates alternately, each search
 * starting from a guess drawn from the rates below it, and then a pass that turns the collected
 * rates into table rows. The ladder vets each searched rate before it is kept, so the rows are
 * built from strictly ordered material. A numerical failure ends the climb but keeps what was
 * found, with the reason as text; a requested stop discards everything. The period-3 window is
 * searched separately and does not depend on how far the climb got.
 */
#include "cascade/cascade.h"

#include <stdexcept>

#include "cascade/cycle_rate.h"
#include "cascade/period_three_window.h"
#include "cascade/rate_ladder.h"
#include "cascade/superstable_rate.h"

namespace cobweb {
namespace {

// An exact power of two as a 64-bit count; k must lie in 0 .. 62, which the depth limit keeps well
// clear of.
std::int64_t two_to(int k) {
    return std::int64_t{1} << k;
}

// The rates of the cascade itself, climbing the ladder w_1 < s_1 < w_2 < s_2 < ...
struct CascadeRates {
    // Seeded with w_1, so entry i holds w_(i+1), while entry k of the superstable list holds s_k.
    std::vector<Extended> doubling{Extended(2)};     // w_1, w_2, ...
    std::vector<Extended> superstable{Extended(1)};  // s_0, s_1, ...
    std::string stop_reason;
    // Kept apart from the reason, which stays empty on a stop.
    bool stopped = false;
};

// Climbs the ladder one searched rate at a time, each checked to be a new rate above the last.
class Climb {
public:
    // Keeps a reference, so the rates must outlive the climb.
    explicit Climb(CascadeRates& rates) : rates_(rates) {}

    // From the seeded rungs 0, 1, 2 the first guess is 2 + 1/4.669 = 2.214, close to s_1 = 2.236.
    Extended next_start() const { return ladder_.next_start(); }

    // Takes the search's rate as the rung `name` ("s_3") and keeps it in `into`; false when the
    // climb ends here, with the reason in the rates.
    bool take(const std::string& name, const RateSearch& search, std::vector<Extended>& into) {
        if (search.outcome == SearchOutcome::stopped) {
            rates_.stopped = true;
            return false;
        }
        if (search.outcome != SearchOutcome::settled) {
            rates_.stop_reason = "Newton's method did not settle on " + name;
            return false;
        }
        // Checked before anything is stored, so a refused rate enters neither the ladder nor the
        // list.
        if (std::optional<std::string> refusal = ladder_.refusal(search.rate, name, below_)) {
            rates_.stop_reason = *refusal;
            return false;
        }
        // Ladder, list and name advance together: the next refusal measures from the ladder's top
        // and calls it by this name.
        ladder_.climb(search.rate);
        into.push_back(search.rate);
        below_ = name;
        return true;
    }

private:
    CascadeRates& rates_;
    RateLadder ladder_;
    std::string below_ = "w_1";  // the top rung's name
};

// Within each k the doubling rate comes before the superstable one, because every start is
// extrapolated from the rungs already climbed. For k = 1 only s_1 is searched, w_1 being seeded.
CascadeRates climb_cascade(int depth, const StopToken& stop) {
    CascadeRates rates;
    Climb climb(rates);
    for (int k = 1; k <= depth; ++k) {
        const std::string index = std::to_string(k);
        // w_k: the cycle of period 2^(k-1) has multiplier -1.
        if (k >= 2 &&
            !climb.take("w_" + index,
                        find_cycle_rate(two_to(k - 1), Extended(-1), climb.next_start(), stop),
                        rates.doubling)) {
            break;
        }
        if (!climb.take("s_" + index, find_superstable_rate(two_to(k), climb.next_start(), stop),
                        rates.superstable)) {
            break;
        }
    }
    // The depth reached is the last superstable index: if s_3 fails, the list holds s_0 .. s_2 and
    // the text says depth 2, although w_3 stays in the table.
    if (!rates.stop_reason.empty()) {
        rates.stop_reason +=
            "; the cascade stops at depth " + std::to_string(rates.superstable.size() - 1);
    }
    return rates;
}

// d_k = f^(2^(k-1))(x_c) - x_c at s_k, for k >= 1: how far the superstable cycle's point
// half a period on lies from the top (index 0 holds nothing).
std::vector<Extended> top_distances(const std::vector<Extended>& s) {
    std::vector<Extended> distances(s.size());
    for (std::size_t k = 1; k < s.size(); ++k) {
        // Half the period is 2^(k-1) steps. For k = 1 that is one step at sqrt(5), from 0.7236 to
        // 1.1708, so d_1 = 0.4472.
        distances[k] = superstable_residual(s[k], two_to(static_cast<int>(k) - 1)).value;
    }
    return distances;
}

std::vector<CascadeRow> superstable_rows(const std::vector<Extended>& s) {
    const std::vector<Extended> d = top_distances(s);
    std::vector<CascadeRow> rows;
    for (std::size_t k = 0; k < s.size(); ++k) {
        const int index = static_cast<int>(k);
        CascadeRow row{
            CascadeRowKind::superstable, index, two_to(index), s[k], std::nullopt, std::nullopt};
        // delta needs two earlier rates and alpha needs d_(k-1), which exists only from k - 1 = 1
        // on. For k = 2, delta is (2.2360680 - 1) / (2.4985617 - 2.2360680) = 4.7089.
        if (k >= 2) {
            row.delta = (s[k - 1] - s[k - 2]) / (s[k] - s[k - 1]);
            // Successive distances have opposite signs, so the minus makes alpha positive.
            row.alpha = -(d[k - 1] / d[k]);
        }
        rows.push_back(row);
    }
    return rows;
}

void add_window_rows(const PeriodThreeWindow& window, std::vector<CascadeRow>& rows) {
    rows.push_back({CascadeRowKind::window_onset, 1, 3, window.onset, std::nullopt, std::nullopt});
    rows.push_back(
        {CascadeRowKind::window_superstable, 1, 3, window.superstable, std::nullopt, std::nullopt});
    rows.push_back(
        {CascadeRowKind::window_doubling, 1, 6, window.doubling, std::nullopt, std::nullopt});
}

}  // namespace

std::optional<Cascade> compute_cascade(int depth, StopToken stop) {
    if (depth < cascade_depth_min || depth > cascade_depth_max) {
        throw std::invalid_argument("the cascade's depth must lie in " +
                                    std::to_string(cascade_depth_min) + " .. " +
                                    std::to_string(cascade_depth_max));
    }
    // The climb returns partial rates both when stopped and when a search fails; only the flag
    // tells the two apart.
    const CascadeRates rates = climb_cascade(depth, stop);
    if (rates.stopped) {
        return std::nullopt;
    }
    Cascade cascade;
    cascade.depth = depth;
    cascade.stop_reason = rates.stop_reason;
    for (std::size_t i = 0; i < rates.doubling.size(); ++i) {
        // The row names the period that begins at w_k, twice that of the cycle searched for: w_2
        // comes from the 2-cycle and is listed with period 4.
        const int k = static_cast<int>(i) + 1;
        cascade.rows.push_back({CascadeRowKind::doubling, k, two_to(k), rates.doubling[i],
                                std::nullopt, std::nullopt});
    }
    for (const CascadeRow& row : superstable_rows(rates.superstable)) {
        cascade.rows.push_back(row);
    }
    const PeriodThreeWindowSearch window = find_period_three_window(stop);
    if (window.stopped) {
        return std::nullopt;
    }
    if (window.window) {
        add_window_rows(*window.window, cascade.rows);
    } else {
        // A failed window adds its reason after the climb's, if there is one, and leaves the
        // cascade rows in place.
        cascade.stop_reason += (cascade.stop_reason.empty() ? "" : "; ") + window.failure;
    }
    return cascade;
}

const char* cascade_row_kind_name(CascadeRowKind kind) {
    switch (kind) {
        case CascadeRowKind::doubling:
            return "doubling";
        case CascadeRowKind::superstable:
            return "superstable";
        case CascadeRowKind::window_onset:
            return "window_onset";
        case CascadeRowKind::window_superstable:
            return "window_superstable";
        case CascadeRowKind::window_doubling:
            return "window_doubling";
    }
    // Reached only by a value outside the enumerators; it keeps the function from ending without a
    // result.
    return "doubling";
}

}  // namespace cobweb
