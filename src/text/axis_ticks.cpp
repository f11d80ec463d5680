#include "text/axis_ticks.h"

#include <algorithm>
#include <cmath>

#include "text/number_text.h"

namespace cobweb {
namespace {

struct TickStep {
    double step;
    int decimals;
};

// The smallest of 1, 2, 5 times a power of ten at or above `wanted`, found by multiplying and
// dividing by ten: no logarithm whose last bit could differ between libraries.
TickStep round_step(double wanted) {
    double power = 1;
    int decimals = 0;
    while (power > wanted) {
        power /= 10;
        ++decimals;
    }
    while (power * 10 <= wanted) {
        power *= 10;
        --decimals;
    }
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (power * multiple >= wanted) {
            return {power * multiple, decimals > 0 ? decimals : 0};
        }
    }
    return {power * 10, decimals > 1 ? decimals - 1 : 0};
}

}  // namespace

std::vector<AxisTick> axis_ticks(double low, double high, int max_ticks,
                                 const NumberFormat& format) {
    std::vector<AxisTick> ticks;
    if (!(low < high) || max_ticks < 1) {
        return ticks;
    }
    const double span = high - low;
    const TickStep step = round_step(span / max_ticks);
    const double first = std::ceil(low / step.step);
    const double last = std::floor(high / step.step);
    for (double index = first; index <= last; ++index) {
        const double value = index * step.step;
        // A value at a range's edge can land a rounding outside it; it still marks the edge.
        const double fraction = std::clamp((value - low) / span, 0.0, 1.0);
        ticks.push_back({fraction, fixed_text(value, 18, step.decimals, format)});
        if (ticks.size() > static_cast<std::size_t>(max_ticks) + 1) {
            break;  // a step too fine for double's resolution at this magnitude
        }
    }
    return ticks;
}

}  // namespace cobweb
