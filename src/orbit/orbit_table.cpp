/*
 * Writes an orbit as one CSV line whose nine fields follow the header's order, so a change to
 * either function must be matched in the other.
 */
#include "orbit/orbit_table.h"

#include <cmath>

#include "text/fixed_decimals.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// Six decimals, correctly rounded; "-inf" for minus infinity.
std::string six_decimals(double value) {
    return fixed_decimals(value, 6);
}

std::string kind_name(OrbitKind kind) {
    switch (kind) {
        case OrbitKind::cycle:
            return "cycle";
        case OrbitKind::none:
            return "none";
        case OrbitKind::diverges:
            return "diverges";
    }
    return "none";
}

}  // namespace

std::string orbit_table_header() {
    return "w,kind,period,repeat_step,x_min,x_max,lyapunov,rounding_period,attracting\n";
}

std::string orbit_table_row(const Orbit& orbit) {
    std::string row = round_trip_text(orbit.w) + "," + kind_name(orbit.kind) + ",";
    row += std::to_string(orbit.period) + "," + std::to_string(orbit.repeat_step) + ",";
    // Tests the flag and not values.empty(), since a caller may have dropped the values while the
    // range and exponent still hold.
    if (orbit.shows_values) {
        row += round_trip_text(orbit.x_min) + "," + round_trip_text(orbit.x_max) + "," +
               six_decimals(orbit.lyapunov) + ",";
    } else {
        // Three commas close three empty fields, which keeps rounding_period in the eighth place.
        row += ",,,";
    }
    row += std::to_string(orbit.rounding_period) + ",";
    if (orbit.kind == OrbitKind::cycle) {
        row += orbit.attracting ? "yes" : "no";
    }
    return row + "\n";
}

}  // namespace cobweb
