#pragma once
// The window's line of text about one column, its numbers written in the reader's form.

#include <cstdint>
#include <string>

#include "orbit/orbit.h"
#include "text/number_format.h"
#include "text/rate_text.h"
#include "text/round_trip_text.h"

namespace cobweb {

// Cycles up to this period list their values in the line; longer ones would not fit.
inline constexpr std::int64_t listed_cycle_period = 8;

// "w = 2.9175 (r = 3.9175): cycle of period 4, reached at step 231; Lyapunov exponent -0.123456
// over steps 227 to 230; values 0.5; 0.7; 1.2; 0.9" — the rate as `rate_shown` writes it with the
// textbook's r beside it, the core's description (orbit_description.h), the exponent with six
// decimals ("-∞" when a factor was zero; none when diverging) and the steps it was taken over
// (the cycle's, or the last half of the `steps` when nothing repeats), and, for a cycle of period
// up to listed_cycle_period, its values in step order separated by "; " (the separator may be
// ","). Values of an attracting fixed point that rounding left off it end with what they stand
// for: "values 0.9999999999999999 (1 within rounding)".
std::string column_text(const Orbit& orbit, const std::string& rate_shown, std::int64_t steps,
                        const NumberFormat& format);
// The same with the rate's round_trip_text.
std::string column_text(const Orbit& orbit, std::int64_t steps, const NumberFormat& format);

// The note for a start where nothing moves: from x0 = 0 and x0 = 1 the map stays put at every
// rate (0 and 1 are fixed points for every w), so the diagram is one flat line. Empty for other
// starts. Example: flat_start_note(1.0, {}) tells that every rate stays at 1 and that moving
// the start bar changes the diagram.
std::string flat_start_note(double x0, const NumberFormat& format);

}  // namespace cobweb
