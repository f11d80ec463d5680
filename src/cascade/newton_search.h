#pragma once
// What every rate search by Newton's method shares: how it ends, and when a step is small
// enough to end it.

#include "numeric/extended.h"

namespace cobweb {

enum class SearchOutcome {
    settled,    // the step fell to a unit in the last place: the rate is as exact as it can be
    unsettled,  // no such step within newton_step_limit steps, or a value left the finite range
    stopped,    // a stop was requested
};

struct RateSearch {
    SearchOutcome outcome = SearchOutcome::unsettled;
    Extended rate;  // the last rate reached; meaningful only when settled
};

// From a start within a fifth of the distance to the rate sought, Newton's method doubles its
// correct digits each step and settles within ten; a search that has not settled by forty is
// lost and would not settle later.
inline constexpr int newton_step_limit = 40;

// Whether `step` is at most one unit in the last place of `value`, so that taking it leaves a
// rate within a unit of the root and a further step could not improve it.
// Example: 2^-63 is within the last place of 1, 2^-62 is not; 0 is within that of any value.
bool within_last_place(const Extended& step, const Extended& value);

}  // namespace cobweb
