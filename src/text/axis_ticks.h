#pragma once
// Where a picture's axes get their tick marks and what the marks say: the orbit diagram's
// window and the time series use the same rule.

#include <string>
#include <vector>

#include "text/number_format.h"

namespace cobweb {

struct AxisTick {
    double fraction;    // how far along the axis, 0 at `low` .. 1 at `high`
    std::string label;  // the value in the reader's number form
};

// Ticks at the multiples of a round step (1, 2 or 5 times a power of ten) inside low .. high,
// the step the smallest such that at most `max_ticks` fit. Each label has as many decimals as
// the step needs, so neighbours always read apart. Only IEEE operations decide the step and
// the values, so every CPU labels alike. Nothing when low >= high or max_ticks < 1.
// Example: 0 .. 3 with at most 7 ticks gives 0, 0.5, 1, ..., 3 labelled "0.0" .. "3.0";
// with "," as separator "0,5".
std::vector<AxisTick> axis_ticks(double low, double high, int max_ticks,
                                 const NumberFormat& format);

}  // namespace cobweb
