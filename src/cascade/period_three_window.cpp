#include "cascade/period_three_window.h"

#include "cascade/cycle_rate.h"
#include "cascade/superstable_rate.h"

namespace cobweb {
namespace {

constexpr std::int64_t window_period = 3;

// Where the orbit diagram shows the window open: a start for the onset's search only. From
// anywhere in 2.8 .. 2.9 Newton's method settles on the same fold.
const Extended onset_start(2.83);

std::string unsettled(const char* what) {
    return std::string("Newton's method did not settle on the period-3 window's ") + what;
}

}  // namespace

PeriodThreeWindowSearch find_period_three_window(const StopToken& stop) {
    PeriodThreeWindowSearch result;
    const RateSearch onset = find_cycle_rate(window_period, Extended(1), onset_start, stop);
    // Just above the fold the new cycle runs quickly towards the top, so the superstable rate is
    // searched for from the onset, and the doubling from as far above the superstable rate as
    // the onset lies below it.
    const RateSearch superstable = onset.outcome == SearchOutcome::settled
                                       ? find_superstable_rate(window_period, onset.rate, stop)
                                       : RateSearch{};
    const RateSearch doubling =
        superstable.outcome == SearchOutcome::settled
            ? find_cycle_rate(window_period, Extended(-1),
                              superstable.rate + (superstable.rate - onset.rate), stop)
            : RateSearch{};
    for (const RateSearch* search : {&onset, &superstable, &doubling}) {
        if (search->outcome == SearchOutcome::stopped) {
            result.stopped = true;
            return result;
        }
    }
    if (onset.outcome != SearchOutcome::settled) {
        result.failure = unsettled("onset");
    } else if (superstable.outcome != SearchOutcome::settled) {
        result.failure = unsettled("superstable rate");
    } else if (doubling.outcome != SearchOutcome::settled) {
        result.failure = unsettled("period doubling");
    } else if (!(onset.rate < superstable.rate && superstable.rate < doubling.rate)) {
        result.failure = "the period-3 window's rates came out of order";
    } else {
        result.window = PeriodThreeWindow{onset.rate, superstable.rate, doubling.rate};
    }
    return result;
}

}  // namespace cobweb
