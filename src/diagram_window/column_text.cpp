#include "diagram_window/column_text.h"

#include <cmath>

#include "orbit/orbit_description.h"
#include "text/number_text.h"
#include "text/rate_text.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// Infinity is spelled out with its sign before fixed_text sees it; finite exponents get six
// decimals.
std::string exponent_text(double exponent, const NumberFormat& format) {
    if (std::isinf(exponent)) {
        return exponent < 0 ? "-\u221E" : "\u221E";
    }
    return fixed_text(exponent, 18, 6, format);
}

std::string values_text(const Orbit& orbit, const NumberFormat& format) {
    std::string text;
    bool off_the_fixed_point = false;
    for (const double value : orbit.values) {
        if (!text.empty()) {
            text += "; ";
        }
        text += round_trip_text(value, format);
        // The comparison is exact and the flag stays set, so one value differing in its last bit
        // is enough.
        off_the_fixed_point = off_the_fixed_point || value != orbit.cycle_point;
    }
    // Where rounding stops the orbit a few doubles short of the map's fixed point (below
    // w = 0.5 from x0 = 0.5 at 0.9999999999999999), the reader learns what the value stands for.
    if (orbit.attracting && orbit.rounding_period == 1 && off_the_fixed_point) {
        text += " (" + round_trip_text(orbit.cycle_point, format) + " within rounding)";
    }
    return text;
}

// The steps whose values the exponent is the mean over: a cycle's steps j .. m-1, or the last
// floor(N/2) of N steps when nothing repeats.
std::string exponent_steps_text(const Orbit& orbit, std::int64_t steps) {
    const bool cycle = orbit.kind == OrbitKind::cycle;
    const std::int64_t last = cycle ? orbit.repeat_step - 1 : steps;
    const std::int64_t first = cycle ? orbit.repeat_step - orbit.period : steps - steps / 2 + 1;
    if (first == last) {
        return " over step " + std::to_string(last);
    }
    return " over steps " + std::to_string(first) + " to " + std::to_string(last);
}

}  // namespace

std::string column_text(const Orbit& orbit, const std::string& rate_shown, std::int64_t steps,
                        const NumberFormat& format) {
    std::string text = "w = " + rate_shown;
    if (const std::string r = textbook_rate_text(rate_shown, format); !r.empty()) {
        text += " (r = " + r + ")";
    }
    text += ": " + describe_orbit(orbit, steps, format);
    if (!orbit.shows_values) {
        return text;
    }
    text += "; Lyapunov exponent " + exponent_text(orbit.lyapunov, format) +
            exponent_steps_text(orbit, steps);
    if (orbit.kind == OrbitKind::cycle && orbit.period <= listed_cycle_period &&
        !orbit.values.empty()) {
        text += "; values " + values_text(orbit, format);
    }
    return text;
}

std::string column_text(const Orbit& orbit, std::int64_t steps, const NumberFormat& format) {
    return column_text(orbit, round_trip_text(orbit.w, format), steps, format);
}

std::string flat_start_note(double x0, const NumberFormat& format) {
    // Exact comparison is meant: a start of 0.9999 is not a fixed point for every rate and gets no
    // note.
    if (x0 != 0 && x0 != 1) {
        return {};
    }
    const std::string value = fixed_text(x0, 4, 0, format);
    return "From x0 = " + value + " every rate stays at " + value +
           ", so the diagram is a single flat line; move the start bar to change it.";
}

}  // namespace cobweb
