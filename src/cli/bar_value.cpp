/*
 * Converts decimal text to whole millionths in integer arithmetic and matches it against the bar's
 * steps. Text that is no number is refused first, then values off the bar, then values between two
 * steps; the later tests rely on the earlier ones.
 */
#include "cli/bar_value.h"

#include <string>

#include "cli/decimal_number.h"
#include "output/suggested_file_name.h"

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
    if (number.whole.size() > 6) {
        result.value = 1'000'000 * millionths_per_unit;
        return result;
    }
    result.value = (number.whole.empty() ? 0 : std::stoll(number.whole)) * millionths_per_unit;
    // For 2.9013 the digits add 900000, 0, 1000 and 300, giving 2901300. From the seventh digit on
    // place is 0, so a digit can only set more.
    long long place = millionths_per_unit;
    for (const char c : number.fraction) {
        const int digit = c - '0';
        place /= 10;
        if (place > 0) {
            result.value += digit * place;
        } else if (digit != 0) {
            result.more = true;
        }
    }
    return result;
}

QString value_text(const BarOption& bar, int position) {
    return position_text(position, bar.scale.positions_per_unit, bar.scale.decimals);
}

BarPosition refused(const BarOption& bar, const QString& text, const QString& why) {
    return {std::nullopt, QString::fromLatin1(bar.option) + u' ' + text + u' ' + why};
}

}  // namespace

BarPosition bar_position(const QString& text, const BarOption& bar) {
    const std::optional<DecimalNumber> decimal = read_decimal(text);
    if (!decimal) {
        return refused(bar, text, QStringLiteral("is not a number") + decimal_point_hint(text));
    }
    const bool negative = decimal->negative;
    const Millionths number = read_millionths(*decimal);
    const bool zero = decimal->is_zero();
    // The rate bar has 200 positions per unit, so a step is 5000 millionths and 2.9 is position
    // 2900000 / 5000 = 580.
    const long long step = millionths_per_unit / bar.scale.positions_per_unit;
    const long long maximum = bar.scale.max_position * step;
    const bool above = number.value > maximum || (number.value == maximum && number.more);
    // The zero test comes first so that "-0" is accepted as position 0.
    if (!zero && (negative || above)) {
        return refused(bar, text,
                       QStringLiteral("is out of range: %1 to %2")
                           .arg(value_text(bar, 0), value_text(bar, bar.scale.max_position)));
    }
    // 2901300 / 5000 gives 580 with 1300 left over, so the value lies between 580 and 581. The
    // range check above keeps below + 1 within the bar.
    const int below = static_cast<int>(number.value / step);
    if (number.value % step == 0 && !number.more) {
        return {below, {}};
    }
    return refused(bar, text,
                   QStringLiteral("is between %1 and %2")
                       .arg(value_text(bar, below), value_text(bar, below + 1)));
}

}  // namespace cobweb
