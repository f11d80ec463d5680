#include "cascade/rate_ladder.h"

#include "cascade/precise_growth.h"

namespace cobweb {
namespace {

// Feigenbaum's delta to four digits: enough for a start, until the ladder measures its own.
const Extended rough_delta(4.669);

}  // namespace

RateLadder::RateLadder() : rungs_{Extended(0), Extended(1), Extended(2)} {}

Extended RateLadder::next_start() const {
    const std::size_t count = rungs_.size();
    const auto gap = [&](std::size_t j) { return rungs_[j] - rungs_[j - 1]; };
    // The gap two rungs down: between the rungs two and one below the top.
    const Extended previous = gap(count - 2);
    if (count < 5) {
        return top() + previous / rough_delta;
    }
    return top() + previous * (previous / gap(count - 4));
}

std::optional<std::string> RateLadder::refusal(const Extended& rate, const std::string& name,
                                               const std::string& below) const {
    if (!rate.is_finite()) {
        return name + " is not a finite number";
    }
    const Extended units = (rate - top()) / unit_in_last_place(top());
    if (units < Extended(0)) {
        return name + " settled below " + below + ", on another root of its equation";
    }
    if (units < Extended(minimum_gap_units)) {
        return name + " lies only " + std::to_string(*units.round_to_int64()) +
               " units in the last place above " + below +
               ", too close for the 64-bit arithmetic to tell the two apart";
    }
    return std::nullopt;
}

}  // namespace cobweb
