#pragma once
// One line of English about a column, for the window's text line. The caller adds the rate,
// the exponent and the values; the one number that is not an integer, a cycle's multiplier,
// is written in the caller's number format.

#include <cstdint>
#include <string>

#include "orbit/orbit.h"
#include "text/number_format.h"

namespace cobweb {

// A cycle whose period within rounding q equals its exact period:
// "cycle of period 2, reached at step 41".
// One that rounding split (q < p):
// "cycle of period 1, reached at step 57 — the exact cycle of the program's arithmetic has
// period 2, its values only 6 doubles apart, kept alive by rounding because the fixed point is
// only weakly attracting (multiplier -0.9)" ("the cycle" for q > 1; for a multiplier below 0.5
// in size "kept alive by rounding around the attracting fixed point (multiplier -0.3)").
// One without an attracting cycle near it: "cycle of period 1, reached at step 1, but not
// attracting: …" (see orbit/rounding_period.h).
// Otherwise "no repetition within 1500 steps" with step_limit 1500; "diverges at step 7".
std::string describe_orbit(const Orbit& orbit, std::int64_t step_limit,
                           const NumberFormat& format = {});

// The multiplier with as many decimals as show how far it lies from -1 or 1 (at least one, at
// most 17): -0.9995 for 1 - 1.9995, 0.99996 for 1 - 4e-5, -0.3 for -0.3.
std::string multiplier_text(double multiplier, const NumberFormat& format);

}  // namespace cobweb
