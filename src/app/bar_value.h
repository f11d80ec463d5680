#pragma once
// A value typed on the command line, turned into the position of the bar that shows it.

#include <QString>
#include <optional>

namespace cobweb {

// A scroll bar as the values it can show: 0 to max_position / positions_per_unit in steps of
// 1 / positions_per_unit, written with `decimals` places.
struct BarScale {
    const char* option;
    int positions_per_unit;
    int max_position;
    int decimals;
};

inline constexpr BarScale rate_bar{"--rate", 200, 600, 3};
inline constexpr BarScale start_bar{"--start", 100, 200, 2};

// Either the position or the message that says why there is none.
struct BarPosition {
    std::optional<int> position;
    QString error;
};

// Reads `text` as a decimal number with "." as its point (an optional sign, digits, at most
// one point) and finds the bar position that shows exactly that value. The decimal text is
// read exactly, never through a binary float, so a value between two steps is never taken for
// one of them. Examples for the rate bar: "2.9" and "2.900" give 580; "2.9013" gives
// "--rate 2.9013 is between 2.900 and 2.905"; "3.5" and "-1" are out of range; "2,9" is not a
// number.
BarPosition bar_position(const QString& text, const BarScale& bar);

}  // namespace cobweb
