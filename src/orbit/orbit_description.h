#pragma once
// One line of English about a column, for the window's text line. It holds no numbers but
// integers, so the window can add the rate, the exponent and the values in its own locale.

#include <cstdint>
#include <string>

#include "orbit/orbit.h"

namespace cobweb {

// "cycle of period 2, repeats at step 41"; when the period within rounding q is smaller than
// the exact period p = 2q: "cycle of period 1, repeats at step 57; in the program's arithmetic
// the values alternate in their last bits, so the exact cycle has period 2" ("differ" for
// p > 2q); "no repetition within 1500 steps" with step_limit 1500; "diverges at step 7".
std::string describe_orbit(const Orbit& orbit, std::int64_t step_limit);

}  // namespace cobweb
