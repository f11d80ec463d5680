#pragma once
// The cascade's rates in the order they lie on the w axis, where each next one is searched for:
//
//     w_0 = 0 < s_0 = 1 < w_1 = 2 < s_1 < w_2 < s_2 < ... -> 2.5699456...
//
// w_k is where period 2^k begins (at w_0 = 0 the fixed point 1 starts attracting), s_k where
// that cycle is superstable. The first three are exact and start the ladder. Each gap is about
// the gap two rungs down divided by Feigenbaum's delta = 4.669..., so the next rate is
// extrapolated from the gaps already measured: gap_j = gap_(j-2)^2 / gap_(j-4), or
// gap_(j-2) / 4.669 while four gaps are not yet known. That start lies within a few per cent of
// a gap of the rate sought, well inside the reach of Newton's method and away from the
// rung below, which also solves the superstable equation.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "numeric/extended.h"

namespace cobweb {

class RateLadder {
public:
    // The exact rungs w_0 = 0, s_0 = 1, w_1 = 2.
    RateLadder();

    const Extended& top() const { return rungs_.back(); }

    // Where to start the search for the next rung.
    // Example: from 0, 1, 2 the next start is 2 + 1/4.669, near s_1 = sqrt(5) = 2.236.
    Extended next_start() const;

    // Why `rate` cannot be the next rung, or nothing when it can: it must lie above the top rung
    // by at least minimum_gap_units units in the top rung's last place. `name` is the rate's
    // name for the message ("s_14"), `below` the top rung's ("w_14").
    // Example: the top rung itself gives "s_14 lies only 0 units in the last place above w_14,
    // too close for the 64-bit arithmetic to tell the two apart".
    std::optional<std::string> refusal(const Extended& rate, const std::string& name,
                                       const std::string& below) const;

    void climb(const Extended& rate) { rungs_.push_back(rate); }

private:
    std::vector<Extended> rungs_;
};

// Each rate is found to within a unit in its last place, so a gap is known to within two.
// Gaps below 2^20 units would leave the ratios formed from them (delta) fewer than six good
// digits: there the 64-bit arithmetic no longer tells the rates apart well enough to measure
// the cascade, and it stops rather than report noise. At depth 14 the least gap, s_14 - w_14,
// is still some 2^31 units; the limit would come near depth 19.
inline constexpr std::int64_t minimum_gap_units = std::int64_t{1} << 20;

}  // namespace cobweb
