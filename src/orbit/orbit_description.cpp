#include "orbit/orbit_description.h"

#include <cmath>

#include "text/number_text.h"

namespace cobweb {
namespace {

std::string split_cycle_text(const Orbit& orbit, const NumberFormat& format) {
    const std::string cycle = orbit.rounding_period == 1 ? "the fixed point" : "the cycle";
    const std::string text =
        " \u2014 the exact cycle of the program's arithmetic has period " +
        std::to_string(orbit.period) + ", its values only " + std::to_string(orbit.doubles_apart) +
        (orbit.doubles_apart == 1 ? " double" : " doubles") + " apart, kept alive by rounding ";
    const std::string multiplier = "(multiplier " + multiplier_text(orbit.multiplier, format) + ")";
    // Only the size counts, as it sets how fast the cycle attracts: at -0.9 a small deviation
    // shrinks by a tenth per turn, at -0.3 by more than two thirds.
    if (std::fabs(orbit.multiplier) >= 0.5) {
        return text + "because " + cycle + " is only weakly attracting " + multiplier;
    }
    return text + "around " +
           (orbit.rounding_period == 1 ? "the attracting fixed point " : "the attracting cycle ") +
           multiplier;
}

// Why a cycle that does not attract repeats. Two cases need no guess: the map sends 0 to 0 and
// 1 to 1 at every rate with no rounding at all (w·x·(1 − x) is exactly 0 there), and at w = 0
// it leaves every value as it is. Elsewhere the repetition may be rounding's or an exact cycle.
std::string not_attracting_text(const Orbit& orbit) {
    const bool one_value = orbit.period == 1 && orbit.x_min == orbit.x_max;
    if (one_value && (orbit.x_min == 0 || orbit.x_min == 1)) {
        return ", but not attracting: the orbit sits exactly on the fixed point " +
               std::string(orbit.x_min == 0 ? "0" : "1") +
               ", which the map keeps without rounding at every rate, and which does not "
               "attract";
    }
    if (one_value && orbit.w == 0) {
        return ", but not attracting: at w = 0 the map leaves every value as it is, so the "
               "orbit sits exactly on a fixed point, which does not attract";
    }
    return ", but not attracting: the map has no attracting cycle near these values, so "
           "rounding made this repetition in a chaotic orbit, or the orbit sits exactly on "
           "a cycle that does not attract";
}

std::string describe_cycle(const Orbit& orbit, const NumberFormat& format) {
    std::string text = "cycle of period " + std::to_string(orbit.rounding_period) +
                       ", reached at step " + std::to_string(orbit.repeat_step);
    if (!orbit.attracting) {
        return text + not_attracting_text(orbit);
    }
    if (orbit.rounding_period != orbit.period) {
        text += split_cycle_text(orbit, format);
    }
    return text;
}

}  // namespace

std::string multiplier_text(double multiplier, const NumberFormat& format) {
    // The smallest number of decimals, from 1 on, at which the distance from 1 shows its first
    // digit: 10^decimals * distance >= 1. Plain double operations, so the same everywhere.
    const double distance = 1 - std::fabs(multiplier);
    int decimals = 1;
    double scale = 10;
    // For -0.9995 the distance is about 0.0005, and the scale has to reach 10000 before the
    // product, about 5, is at least 1: 4 decimals. A distance of 0 or less would never get there,
    // so it keeps one decimal instead of running up to 17.
    while (decimals < 17 && distance > 0 && distance * scale < 1) {
        ++decimals;
        scale *= 10;
    }
    return fixed_text(multiplier, 18, decimals, format);
}

std::string describe_orbit(const Orbit& orbit, std::int64_t step_limit,
                           const NumberFormat& format) {
    switch (orbit.kind) {
        case OrbitKind::cycle:
            return describe_cycle(orbit, format);
        case OrbitKind::diverges:
            return "diverges at step " + std::to_string(orbit.repeat_step);
        case OrbitKind::none:
            break;
    }
    return "no repetition within " + std::to_string(step_limit) +
           (step_limit == 1 ? " step" : " steps");
}

}  // namespace cobweb
