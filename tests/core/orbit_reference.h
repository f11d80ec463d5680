#pragma once
// The orbit diagram's column written out plainly: the exact growth map (GMP rationals with
// the program's roundings spelled out), every value kept in a sorted map, and a scan that
// stops at the first value met before. Slow and obviously right.

#include <cstdint>
#include <map>
#include <vector>

#include "core/exact_reference.h"

namespace cobweb::reference {

enum class OrbitEnd { cycle, none, diverges };

struct ReferenceOrbit {
    OrbitEnd end = OrbitEnd::none;
    std::int64_t first_step = 0;   // j
    std::int64_t repeat_step = 0;  // m, or the negative step
    std::vector<double> values;
};

inline ReferenceOrbit orbit(double w, double x0, std::int64_t step_limit) {
    ReferenceOrbit result;
    if (x0 < 0) {
        result.end = OrbitEnd::diverges;
        return result;
    }
    std::vector<double> orbit{x0};
    // Keys compare as doubles do, so -0.0 and 0.0 meet.
    std::map<double, std::int64_t> first_met{{x0, 0}};
    double x = x0;
    for (std::int64_t step = 1; step <= step_limit; ++step) {
        x = growth(w, x);
        if (x < 0) {
            result.end = OrbitEnd::diverges;
            result.repeat_step = step;
            return result;
        }
        const auto earlier = first_met.find(x);
        if (earlier != first_met.end()) {
            result.end = OrbitEnd::cycle;
            result.first_step = earlier->second;
            result.repeat_step = step;
            result.values.assign(orbit.begin() + earlier->second, orbit.end());
            return result;
        }
        first_met.emplace(x, step);
        orbit.push_back(x);
    }
    result.values.assign(orbit.begin() + (step_limit - step_limit / 2 + 1), orbit.end());
    return result;
}

}  // namespace cobweb::reference
