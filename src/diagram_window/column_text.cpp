#include "diagram_window/column_text.h"

#include <cmath>

#include "orbit/orbit_description.h"
#include "text/number_text.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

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
        off_the_fixed_point = off_the_fixed_point || value != orbit.cycle_point;
    }
    // Where rounding stops the orbit a few doubles short of the map's fixed point (below
    // w = 0.5 from x0 = 0.5 at 0.9999999999999999), the reader learns what the value stands for.
    if (orbit.attracting && orbit.rounding_period == 1 && off_the_fixed_point) {
        text += " (" + round_trip_text(orbit.cycle_point, format) + " within rounding)";
    }
    return text;
}

}  // namespace

std::string column_text(const Orbit& orbit, std::int64_t steps, const NumberFormat& format) {
    std::string text =
        "w = " + round_trip_text(orbit.w, format) + ": " + describe_orbit(orbit, steps, format);
    if (!orbit.shows_values) {
        return text;
    }
    text += "; Lyapunov exponent " + exponent_text(orbit.lyapunov, format);
    if (orbit.kind == OrbitKind::cycle && orbit.period <= listed_cycle_period &&
        !orbit.values.empty()) {
        text += "; values " + values_text(orbit, format);
    }
    return text;
}

std::string flat_start_note(double x0, const NumberFormat& format) {
    if (x0 != 0 && x0 != 1) {
        return {};
    }
    const std::string value = fixed_text(x0, 4, 0, format);
    return "From x0 = " + value + " every rate stays at " + value +
           ", so the diagram is a single flat line; move the start bar to change it.";
}

}  // namespace cobweb
