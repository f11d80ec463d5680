#pragma once
// A value typed for a bar's option, turned into the position of the bar that shows it.

#include <optional>
#include <string>
#include <string_view>

#include "model/bar_scale.h"

namespace cobweb {

// An option that sets a scroll bar, and the values that bar can show.
struct BarOption {
    const char* option;
    const BarScale& scale;
};

inline constexpr BarOption rate_bar{"--rate", rate_bar_scale};
inline constexpr BarOption start_bar{"--start", start_bar_scale};

// Either the position or the message that says why there is none.
struct BarPosition {
    std::optional<int> position;
    std::string error;
};

// Reads `text` as a decimal number with "." as its point (an optional sign, digits, at most
// one point) and finds the bar position that shows exactly that value. The decimal text is
// read exactly, never through a binary float, so a value between two steps is never taken for
// one of them. Examples for the rate bar: "2.9" and "2.900" give 580; "2.9013" gives
// "--rate 2.9013 is between 2.900 and 2.905"; "3.5" and "-1" are out of range; "2,9" is not a
// number.
BarPosition bar_position(std::string_view text, const BarOption& bar);

// The value a bar position shows, with the bar's decimals and "." as the point, as the bar's
// label writes it. Example: 580 on the rate bar gives "2.900", 50 on the start bar "0.50".
std::string bar_value_text(const BarScale& scale, int position);

}  // namespace cobweb
