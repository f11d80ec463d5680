#pragma once
// The period-3 window: past the cascade's end, at w = sqrt(8), a pair of 3-cycles is born (the
// multiplier of the one that attracts starts at +1), then that cycle runs through the top
// (superstable) and gives way to period 6 (multiplier -1), as the whole cascade does again in
// miniature.

#include <optional>
#include <string>
#include "numeric/stop_token.h"

#include "numeric/extended.h"

namespace cobweb {

struct PeriodThreeWindow {
    Extended onset;        // sqrt(8) = 2.8284271...
    Extended superstable;  // 2.8318740...
    Extended doubling;     // 2.8414990..., where period 6 begins
};

// The window's three rates, each by Newton's method, or why one could not be found (a search
// that did not settle, or rates out of order). Nothing when `stop` was requested.
struct PeriodThreeWindowSearch {
    std::optional<PeriodThreeWindow> window;
    std::string failure;
    bool stopped = false;
};
PeriodThreeWindowSearch find_period_three_window(const StopToken& stop);

}  // namespace cobweb
