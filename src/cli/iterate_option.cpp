/*
 * Reads the value of --iterate as a whole number from iterate_curve_min to iterate_curve_max.
 * read_iterate_option checks the characters first and the range second, then returns either the
 * number or a message that refusal builds around the typed text.
 */
#include "cli/iterate_option.h"

#include "model/iterate_curve.h"

namespace cobweb {
namespace {

QString refusal(const QString& text, const QString& why) {
    return QStringLiteral("--iterate ") + text + u' ' + why;
}

bool only_digits(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

}  // namespace

IterateOption read_iterate_option(const QString& text) {
    if (!only_digits(text)) {
        return {std::nullopt, refusal(text, QStringLiteral("is not a whole number"))};
    }
    QStringView digits = text;
    // Only the view is shortened, so a refusal still quotes every typed zero. "007" becomes 7, and
    // "000" keeps one zero for the range check.
    while (digits.size() > 1 && digits.front() == u'0') {
        digits = digits.mid(1);
    }
    // More digits than any bound has are out of range without being read into an int.
    const int value = digits.size() > 2 ? iterate_curve_max + 1 : digits.toInt();
    if (value < iterate_curve_min || value > iterate_curve_max) {
        return {std::nullopt, refusal(text, QStringLiteral("is out of range: %1 to %2")
                                                .arg(iterate_curve_min)
                                                .arg(iterate_curve_max))};
    }
    return {value, {}};
}

}  // namespace cobweb
