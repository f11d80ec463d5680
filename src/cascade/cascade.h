#pragma once
// The period-doubling cascade of the growth map x -> x + w*x*(1 - x), measured: the rates where
// each cycle of period 2^k begins and where it is superstable, their ratios, and the period-3
// window. The map is the logistic map r*y*(1 - y) in other coordinates (x = (1 + w)/w * y,
// r = 1 + w), so every rate here is a textbook's r less one.
//
// Every rate is found by Newton's method in the 64-bit-mantissa arithmetic, with the orbits
// carried to 128 bits as pairs of extended values, so the figures are the same bits on every
// CPU. Each rate lies within a unit in the last place of its 64-bit value, and delta and alpha
// are formed from those 64-bit rates (from the rates' doubles delta_12 would keep only half its
// digits).
//
//     doubling rate w_k (k >= 1): the cycle of period 2^(k-1) has multiplier -1 and period 2^k
//         begins; w_1 = 2, w_2 = sqrt(6).
//     superstable rate s_k (k >= 0): the cycle of period 2^k runs through the top
//         x_c = (1 + w)/(2w), f^(2^k)(x_c) = x_c; s_0 = 1, s_1 = sqrt(5).
//     delta_k = (s_(k-1) - s_(k-2)) / (s_k - s_(k-1))             -> 4.6692016...
//     alpha_k = -d_(k-1) / d_k,  d_k = f^(2^(k-1))(x_c) - x_c at s_k -> 2.5029078...  (k >= 2)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "numeric/stop_token.h"

#include "numeric/extended.h"

namespace cobweb {

// How deep the cascade may be asked for, and how deep it goes unless asked: the command line's
// and the window's bounds. Depth 14 takes orbits of 16384 steps, a fraction of a second.
inline constexpr int cascade_depth_min = 1;
inline constexpr int cascade_depth_max = 14;
inline constexpr int cascade_depth_default = 12;

enum class CascadeRowKind {
    doubling,            // w_k, period 2^k
    superstable,         // s_k, period 2^k, with delta_k and alpha_k from k = 2
    window_onset,        // k = 1, period 3: sqrt(8)
    window_superstable,  // k = 1, period 3
    window_doubling,     // k = 1, period 6
};

struct CascadeRow {
    CascadeRowKind kind = CascadeRowKind::doubling;
    int k = 0;
    std::int64_t period = 0;
    Extended rate;
    std::optional<Extended> delta;
    std::optional<Extended> alpha;
};

struct Cascade {
    int depth = 0;  // as asked for
    // Doubling rates k = 1 .. depth, superstable rates k = 0 .. depth, then the window's onset,
    // superstable rate and doubling; shorter when the arithmetic stopped early.
    std::vector<CascadeRow> rows;
    // Empty when every rate was found; else why the cascade ends where it does, e.g. "s_15 lies
    // only 12 units in the last place above w_15, too close for the 64-bit arithmetic to tell
    // the two apart; the cascade stops at depth 14".
    std::string stop_reason;
};

// The cascade to `depth` (cascade_depth_min .. cascade_depth_max, else std::invalid_argument)
// and the period-3 window, in the order of Cascade::rows. Nothing when `stop` is requested
// before it is done; it is looked at before every Newton step, at most 16384 map steps apart.
// Example: depth 2 gives doubling rows w_1 = 2, w_2 = sqrt(6); superstable rows s_0 = 1,
// s_1 = sqrt(5), s_2 = 2.4985616... with delta_2 = 4.7089430... and alpha_2 = 2.7438221...;
// then sqrt(8), 2.8318740... and 2.8414990....
std::optional<Cascade> compute_cascade(int depth, StopToken stop);

// The row's kind as the table writes it: "doubling", "superstable", "window_onset",
// "window_superstable", "window_doubling".
const char* cascade_row_kind_name(CascadeRowKind kind);

}  // namespace cobweb
