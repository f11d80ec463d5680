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

// The position of `scale` whose value position / positions_per_unit lies nearest to `value`,
// decided on the exact value of the double (never on a rounded product), halves toward the
// larger position; values beyond the ends give the end positions, NaN gives 0.
// Example: on the rate bar 2.9 gives 580, 2.9024 gives 580, 2.9026 gives 581, 7 gives 600; on
// the start bar 0.125 (exactly between 12 and 13) gives 13.
int nearest_position(const BarScale& scale, double value);

}  // namespace cobweb
