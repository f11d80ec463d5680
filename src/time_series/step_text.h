#pragma once
// How the time series' text line writes its numbers, on the desktop and on the page alike: a
// value with all 17 significant digits, which name its double exactly, and the shortest text
// that reads back as the same double.

#include <cstdint>
#include <optional>
#include <string>

#include "text/number_format.h"

namespace cobweb {

// 17 significant digits, correctly rounded, in the fixed form for values from 1e-5 to below
// 1e17 and in the form d.dddddddddddddddde±x beyond; -inf, inf and nan as such.
// Examples with ".": 0.1 gives "0.10000000000000001", 2.5 gives "2.5000000000000000",
// 1.5e-7 gives "1.4999999999999999e-07".
std::string seventeen_digit_text(double value, const NumberFormat& format);

// A distance with 17 significant digits, always in the form d.dddddddddddddddde±x, so that
// distances from 1 down to 1e-300 read alike; 0 as "0". Example: 1.3672614788629023e-05.
std::string distance_text(double value, const NumberFormat& format);

// The shortest text that reads back as the same double. Example: 0.1 gives "0.1".
std::string shortest_text(double value, const NumberFormat& format);

struct TimeSeries;

// What the text line names of one step: x_n and, with a second start, x'_n and their distance.
// The page holds these numbers, not the series, so the text is written from them.
struct StepValues {
    std::int64_t step = 0;
    double value = 0;
    std::optional<double> offset_value;  // only with a second start
    double distance = 0;                 // only with a second start
};

// Step n of `series` (0 <= n <= its last step).
StepValues step_values(const TimeSeries& series, std::int64_t step);

// What the text line says of step n: "n = 3: x_n = …" and, with a second start,
// ", x'_n = …, |x_n - x'_n| = …".
std::string step_text(const StepValues& values, const NumberFormat& format);
std::string step_text(const TimeSeries& series, std::int64_t step, const NumberFormat& format);

}  // namespace cobweb
