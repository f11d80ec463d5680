#pragma once
// Following an orbit until it repeats, diverges or reaches the step limit: the search behind
// compute_orbit, in two versions that must agree.
//
// follow_orbit keeps no table of the values it meets, so its memory does not grow with the
// step limit beyond the values a column shows; it re-runs the orbit instead, which is
// deterministic. follow_orbit_with_table keeps every value in a hash table: plainly right,
// and the reference the first is tested against.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <vector>

#include "orbit/orbit.h"

namespace cobweb {

struct OrbitValues {
    OrbitKind kind = OrbitKind::none;
    std::int64_t first_step = 0;   // j, the earlier step the repetition meets; 0 unless a cycle
    std::int64_t repeat_step = 0;  // m for a cycle, the negative step when diverging; else 0
    std::vector<double> values;    // the values the column shows (see Orbit::values)
};

// The orbit of x -> growth(w, x) from x0 within `step_limit` steps (>= 0), as the column
// shows it. Returns nothing when `stop` is requested before it is done (it looks every few
// hundred steps). A negative x0 diverges at step 0.
// Example: w = 0.5 from x0 = 0 is the cycle j = 0, m = 1 with the value 0.
std::optional<OrbitValues> follow_orbit(double w, double x0, std::int64_t step_limit,
                                        std::stop_token stop = {});

// The same result, found with a table of every value met.
OrbitValues follow_orbit_with_table(double w, double x0, std::int64_t step_limit);

}  // namespace cobweb
