#pragma once
// One column of the orbit diagram: where the growth map's orbit from x0 ends for one rate.
//
// The orbit x_0 = x0, x_{k+1} = growth(w, x_k) is iterated with the cobweb's own map, so every
// rounding is the cobweb's. It stops at the first step m whose value equals (as doubles, so
// -0.0 equals 0.0) the value of an earlier step j: a cycle of period m - j. A negative value
// means the orbit runs off to minus infinity: it diverges at that step. When neither happens
// within the step limit N, the orbit is `none`: chaos, or convergence too slow for N.

#include <cstdint>
#include <vector>

namespace cobweb {

enum class OrbitKind { cycle, none, diverges };

struct OrbitValues;

struct Orbit {
    double w = 0;
    OrbitKind kind = OrbitKind::none;
    std::int64_t period = 0;           // the exact period p = m - j; 0 unless a cycle
    std::int64_t rounding_period = 0;  // the period within rounding q; 0 unless a cycle
    // For a cycle, whether the map's cycle of period q attracts, its multiplier and its point
    // next to values[0] (both 0 unless it does), and how many doubles apart values q steps
    // apart lie (0 when q = p); see orbit/rounding_period.h. Without an attracting cycle q is p.
    bool attracting = false;
    double multiplier = 0;
    double cycle_point = 0;
    std::uint64_t doubles_apart = 0;
    std::int64_t repeat_step = 0;  // m for a cycle, the negative step when diverging; else 0
    // The values shown in the column, in step order: the cycle's (steps j .. m-1), or for
    // `none` the last floor(N/2) (steps N - floor(N/2) + 1 .. N); none when diverging.
    std::vector<double> values;
    // Whether the column shows any value: not when diverging, nor for `none` with N = 1, whose
    // last floor(N/2) values are none. Without values, x_min, x_max and lyapunov are 0 and
    // mean nothing. (A caller may drop `values` to save memory; this stays.)
    bool shows_values = false;
    double x_min = 0, x_max = 0;  // of `values`
    double lyapunov = 0;          // over `values`, see orbit/lyapunov.h
};

// The orbit for rate w from x0, at most `step_limit` steps. Throws std::invalid_argument
// unless w and x0 are finite and step_limit >= 1.
// Example: w = 1.9 from x0 = 0.5 ends in the exact cycle 0.9999999999999996,
// 1.0000000000000004 (period 2), which is the fixed point 1 within rounding
// (rounding_period 1, attracting with the multiplier 1 - w = -0.9, the values 6 doubles apart).
Orbit compute_orbit(double w, double x0, std::int64_t step_limit);

// The column for rate w from where its search ended (orbit_search.h): the periods, the range
// of the values and the exponent.
Orbit summarize_orbit(double w, OrbitValues found);

}  // namespace cobweb
