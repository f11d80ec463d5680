#pragma once
// The two scroll bars as the values they stand for. The window's bars, the command line's
// options, the suggested file names and the plot state all read their ranges and steps here.

namespace cobweb {

// Positions 0..max_position show the values position / positions_per_unit, so every value is
// an exact decimal with `decimals` places; `page_step` positions is one click beside the thumb.
struct BarScale {
    int max_position;
    int positions_per_unit;
    int decimals;
    int page_step;
};

// The rate w from 0 to 3 in steps of 0.005: position 580 is w = 2.9.
inline constexpr BarScale rate_bar_scale{600, 200, 3, 20};
// The start value x0 from 0 to 2 in steps of 0.01: position 57 is x0 = 0.57.
inline constexpr BarScale start_bar_scale{200, 100, 2, 10};

}  // namespace cobweb
