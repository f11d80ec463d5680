#include "orbit/orbit_description.h"

namespace cobweb {
namespace {

std::string describe_cycle(const Orbit& orbit) {
    std::string text = "cycle of period " + std::to_string(orbit.rounding_period) +
                       ", repeats at step " + std::to_string(orbit.repeat_step);
    if (orbit.rounding_period != orbit.period) {
        const char* how = orbit.period == 2 * orbit.rounding_period ? "alternate" : "differ";
        text += "; in the program's arithmetic the values " + std::string(how) +
                " in their last bits, so the exact cycle has period " +
                std::to_string(orbit.period);
    }
    return text;
}

}  // namespace

std::string describe_orbit(const Orbit& orbit, std::int64_t step_limit) {
    switch (orbit.kind) {
        case OrbitKind::cycle:
            return describe_cycle(orbit);
        case OrbitKind::diverges:
            return "diverges at step " + std::to_string(orbit.repeat_step);
        case OrbitKind::none:
            break;
    }
    return "no repetition within " + std::to_string(step_limit) +
           (step_limit == 1 ? " step" : " steps");
}

}  // namespace cobweb
