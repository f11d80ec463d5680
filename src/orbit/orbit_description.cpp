/*
 * Puts a column's result into one line of text, chosen by its kind. A cycle's line starts with the
 * period within rounding and goes on only when the cycle does not attract or when its exact period
 * differs, the one case that prints the multiplier.
 */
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

std::string describe_cycle(const Orbit& orbit, const NumberFormat& format) {
    std::string text = "cycle of period " + std::to_string(orbit.rounding_period) +
                       ", reached at step " + std::to_string(orbit.repeat_step);
    // Has to come before the split text: without an attracting cycle the multiplier is 0 and says
    // nothing.
    if (!orbit.attracting) {
        return text +
               ", but not attracting: the map has no attracting cycle near these values, so "
               "rounding made this repetition in a chaotic orbit, or the orbit sits exactly on "
               "a cycle that does not attract";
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
