#pragma once
// The only ways numbers become text: the fixed form and plain integers.

#include <cstdint>
#include <string>

#include "numeric/extended.h"
#include "text/number_format.h"

namespace cobweb {

// The fixed form of `value`: rounded half away from zero to whichever is coarser, `precision`
// significant digits (clamped to 2..18) or `decimals` places (0..18), then written with
// exactly `decimals` places after the format's decimal separator ("." without a format). A value
// that keeps more than `precision` integer digits after rounding is written in the general
// scientific form instead. Only values that round to zero lose their sign. Examples with ".":
// fixed_text(2.2857142857, 4, 3) == "2.286", fixed_text(-472105984, 6, 6) == "-4.72106E8",
// fixed_text(-0.0000001, 6, 6) == "0.000000". Infinities and NaN, which no command ever shows, are
// written "INF", "-INF" and "NAN".
std::string fixed_text(const Extended& value, int precision, int decimals,
                       const NumberFormat& format);
std::string fixed_text(double value, int precision, int decimals, const NumberFormat& format);
std::string fixed_text(const Extended& value, int precision, int decimals);
std::string fixed_text(double value, int precision, int decimals);

// "-" for a negative number, then its decimal digits: int_text(-3) == "-3".
std::string int_text(std::int32_t value);

}  // namespace cobweb
