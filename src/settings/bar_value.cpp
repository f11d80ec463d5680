/*
 * Turns a typed decimal into a bar position in whole millionths, and a position back into text.
 * The digits are scaled, checked against the bar's range, then tested for being an exact multiple
 * of its step. Refusals quote the bar's values through the same formatter as its labels, so the
 * two agree.
 */
#include "settings/bar_value.h"

#include "settings/decimal_number.h"
#include "settings/option_value.h"

namespace cobweb {
namespace {

constexpr long long millionths_per_unit = 1'000'000;

// A non-negative decimal as whole millionths, and whether any digit beyond them is not zero.
struct Millionths {
    long long value = 0;
    bool more = false;
};

// The value in millionths. Integer parts too long for any bar give a value far beyond every
// maximum instead of overflowing.
Millionths read_millionths(const DecimalNumber& number) {
    Millionths result;
    // Leading zeros are already gone, so seven digits mean at least a million. Stopping here also
    // keeps std::stoll from throwing on a very long number.
    if (number.whole.size() > 6) {
        result.value = 1'000'000 * millionths_per_unit;
        return result;
    }
    result.value = (number.whole.empty() ? 0 : std::stoll(number.whole)) * millionths_per_unit;
    long long place = millionths_per_unit;
    for (const char c : number.fraction) {
        const int digit = c - '0';
        // The seventh decimal brings place to 0, where it stays, so later digits can only set
        // more. For "2.9013" the sum is 2000000 + 900000 + 1000 + 300 = 2901300.
        place /= 10;
        if (place > 0) {
            result.value += digit * place;
        } else if (digit != 0) {
            result.more = true;
        }
    }
    return result;
}

std::string value_text(const BarOption& bar, int position) {
    return bar_value_text(bar.scale, position);
}

BarPosition refused(const BarOption& bar, std::string_view text, const std::string& why) {
    return {std::nullopt, refusal(bar.option, text, why)};
}

}  // namespace

std::string bar_value_text(const BarScale& scale, int position) {
    // Integer arithmetic throughout: the bars' steps are exact decimals, a double is not.
    long long unit = 1;
    for (int i = 0; i < scale.decimals; ++i) {
        unit *= 10;
    }
    const long long scaled = static_cast<long long>(position) * unit / scale.positions_per_unit;
    // Adding unit keeps the leading zeros of the decimals: a remainder of 5 with unit 1000 becomes
    // "1005", and dropping the first character leaves "005".
    std::string decimals = std::to_string(unit + scaled % unit).substr(1);
    return std::to_string(scaled / unit) + '.' + decimals;
}

BarPosition bar_position(std::string_view text, const BarOption& bar) {
    const std::optional<DecimalNumber> decimal = read_decimal(text);
    if (!decimal) {
        return refused(bar, text, "is not a number" + decimal_point_hint(text));
    }
    const bool negative = decimal->negative;
    const Millionths number = read_millionths(*decimal);
    // Judged from the digits, not the millionths: "-0" is accepted, while "-0.0000001" also has 0
    // millionths but is refused as negative.
    const bool zero = decimal->is_zero();
    // Exact only while positions_per_unit divides a million; a scale added later must keep to
    // that.
    const long long step = millionths_per_unit / bar.scale.positions_per_unit;
    const long long maximum = bar.scale.max_position * step;
    const bool above = number.value > maximum || (number.value == maximum && number.more);
    if (!zero && (negative || above)) {
        return refused(bar, text,
                       "is out of range: " + value_text(bar, 0) + " to " +
                           value_text(bar, bar.scale.max_position));
    }
    // The range check bounds this by max_position. For "2.9013" with a step of 5000 it is 580,
    // remainder 1300, so the refusal names positions 580 and 581; below + 1 is still on the bar,
    // since the maximum itself has returned by then.
    const int below = static_cast<int>(number.value / step);
    if (number.value % step == 0 && !number.more) {
        return {below, {}};
    }
    return refused(bar, text,
                   "is between " + value_text(bar, below) + " and " + value_text(bar, below + 1));
}

}  // namespace cobweb
