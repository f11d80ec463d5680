#include "cli/bar_value.h"

#include "output/suggested_file_name.h"

namespace cobweb {
namespace {

constexpr long long millionths_per_unit = 1'000'000;

// A non-negative decimal as whole millionths, and whether any digit beyond them is not zero.
struct Millionths {
    long long value = 0;
    bool more = false;
};

bool all_digits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

// Empty when the text is not a number. Integer parts too long for any bar give a value far
// beyond every maximum instead of overflowing.
std::optional<Millionths> read_millionths(QStringView digits_and_point) {
    const qsizetype point = digits_and_point.indexOf(u'.');
    QStringView whole = point < 0 ? digits_and_point : digits_and_point.left(point);
    const QStringView fraction = point < 0 ? QStringView() : digits_and_point.mid(point + 1);
    if (whole.size() + fraction.size() == 0 || !all_digits(whole) || !all_digits(fraction)) {
        return std::nullopt;
    }
    while (!whole.isEmpty() && whole.front() == u'0') {
        whole = whole.mid(1);
    }
    Millionths result;
    if (whole.size() > 6) {
        result.value = 1'000'000 * millionths_per_unit;
        return result;
    }
    result.value = (whole.isEmpty() ? 0 : whole.toLongLong()) * millionths_per_unit;
    long long place = millionths_per_unit;
    for (const QChar c : fraction) {
        const int digit = c.unicode() - u'0';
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
    const bool negative = text.startsWith(u'-');
    const bool signed_text = negative || text.startsWith(u'+');
    const std::optional<Millionths> number =
        read_millionths(QStringView(text).mid(signed_text ? 1 : 0));
    if (!number) {
        return refused(bar, text,
                       text.contains(u',')
                           ? QStringLiteral("is not a number (write the decimal point as \".\")")
                           : QStringLiteral("is not a number"));
    }
    const bool zero = number->value == 0 && !number->more;
    const long long step = millionths_per_unit / bar.scale.positions_per_unit;
    const long long maximum = bar.scale.max_position * step;
    const bool above = number->value > maximum || (number->value == maximum && number->more);
    if (!zero && (negative || above)) {
        return refused(bar, text,
                       QStringLiteral("is out of range: %1 to %2")
                           .arg(value_text(bar, 0), value_text(bar, bar.scale.max_position)));
    }
    const int below = static_cast<int>(number->value / step);
    if (number->value % step == 0 && !number->more) {
        return {below, {}};
    }
    return refused(bar, text,
                   QStringLiteral("is between %1 and %2")
                       .arg(value_text(bar, below), value_text(bar, below + 1)));
}

}  // namespace cobweb
