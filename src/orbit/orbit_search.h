#pragma once
// Following an orbit until it repeats, diverges or reaches the step limit: the search behind
// compute_orbit, in two versions that must agree.
//
// OrbitSearch keeps no table of the values it meets, so its memory does not grow with the
// step limit beyond the values a column shows; it re-runs the orbit instead, which is
// deterministic. follow_orbit_with_table keeps every value in a hash table: plainly right,
// and the reference the first is tested against.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>
#include "numeric/stop_token.h"

#include "model/growth_map.h"
#include "orbit/orbit.h"
#include "orbit/value_filter.h"

namespace cobweb {

struct OrbitValues {
    OrbitKind kind = OrbitKind::none;
    std::int64_t first_step = 0;   // j, the earlier step the repetition meets; 0 unless a cycle
    std::int64_t repeat_step = 0;  // m for a cycle, the negative step when diverging; else 0
    std::vector<double> values;    // the values the column shows (see Orbit::values)
};

// One orbit's search, one step of the map at a time, so that a worker can take several orbits
// in turn: each step of an orbit waits for the one before, and one orbit alone leaves most of
// the processor idle, while the steps of different orbits overlap.
//
// Brent's search runs up to the step limit N: a tortoise waits at steps 0, 1, 3, 7, ... and
// the orbit runs on until it meets the tortoise's value again, exactly one period later once
// the tortoise sits in the cycle. Where it has not met by N, the orbit repeats within N exactly
// when the value at N met before: among the last values, which the column keeps anyway, or
// among the earlier ones, which a second run from x0 brings back. A filter of the earlier
// values, two bytes each, spares that run wherever it says the value at N surely did not meet
// them, as it does for nearly every orbit without a cycle. With the period known, a run from x0
// beside one a period ahead finds the first step of the cycle.
class OrbitSearch {
public:
    // The search for rate w from x0 within `step_limit` steps (>= 0). A negative x0 diverges
    // at step 0 and is done at once.
    OrbitSearch(double w, double x0, std::int64_t step_limit);

    bool done() const { return phase_ == Phase::done; }
    // One step of the map and what follows from it; only while not done.
    void step();
    // The result, once done; leaves the search empty.
    OrbitValues take_result() { return std::move(result_); }

private:
    enum class Phase { search, early_values, ahead, behind_steps, ahead_steps, cycle_values, done };

    void search_step();
    void early_values_step();
    void ahead_step();
    void meeting_step();
    void cycle_values_step();

    void look_back_at_the_limit();
    void find_cycle_start(std::int64_t period);
    void start_cycle_values();
    void finish(OrbitKind kind, std::int64_t repeat_step);
    void finish_without_repetition();

    GrowthMap map_;
    double x0_;
    std::int64_t step_limit_;
    std::int64_t shown_from_;  // the first step whose value a column without a cycle shows
    std::int64_t early_end_;   // steps before it (and before the limit) are the early ones
    Phase phase_ = Phase::search;

    // The orbit as it runs: the value at `step_`.
    double x_;
    std::int64_t step_ = 0;
    // Brent's tortoise: its value and step, and how many steps it waits there in all.
    double tortoise_;
    std::int64_t tortoise_step_ = 0;
    std::int64_t tortoise_wait_ = 1;
    // The values from step shown_from_ on, and those before early_end_ as a filter.
    std::vector<double> last_values_;
    ValueFilter early_values_;
    // The value at the limit, and the last earlier step found to hold it.
    double at_limit_ = 0;
    std::int64_t last_meeting_ = -1;
    // The period, the orbit `period_` steps ahead, and the first step of the cycle so far.
    std::int64_t period_ = 0;
    double ahead_ = 0;
    std::int64_t ahead_steps_left_ = 0;
    std::int64_t first_step_ = 0;

    OrbitValues result_;
};

// Steps each search in turn, one map step per round, until one of them is done or `rounds`
// rounds have passed. Every search must be not done when called.
void step_in_turn(std::span<OrbitSearch> searches, int rounds);

// The orbit of x -> growth(w, x) from x0 within `step_limit` steps (>= 0), as the column
// shows it. Returns nothing when `stop` is requested before it is done (it looks every few
// hundred steps). A negative x0 diverges at step 0.
// Example: w = 0.5 from x0 = 0 is the cycle j = 0, m = 1 with the value 0.
std::optional<OrbitValues> follow_orbit(double w, double x0, std::int64_t step_limit,
                                        StopToken stop = {});

// The same result, found with a table of every value met.
OrbitValues follow_orbit_with_table(double w, double x0, std::int64_t step_limit);

}  // namespace cobweb
