#include "cli/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace cobweb {
namespace {

bool all_digits(QStringView text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

std::string latin1(QStringView digits) {
    std::string text;
    text.reserve(static_cast<std::size_t>(digits.size()));
    for (const QChar c : digits) {
        text.push_back(static_cast<char>(c.unicode()));
    }
    return text;
}

// Positive magnitude order of two numbers given as digits without leading or trailing zeros.
int compare_magnitudes(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.whole.size() != b.whole.size()) {
        return a.whole.size() < b.whole.size() ? -1 : 1;
    }
    if (const int wholes = a.whole.compare(b.whole); wholes != 0) {
        return wholes < 0 ? -1 : 1;
    }
    // Fractions without trailing zeros: the lexicographic order is the numeric one, a prefix
    // being the smaller value.
    const int fractions = a.fraction.compare(b.fraction);
    return fractions < 0 ? -1 : (fractions > 0 ? 1 : 0);
}

// The exponent's digits with an optional sign, or nothing; beyond a million either way it is
// held at a million, far past any reach.
std::optional<std::int64_t> read_exponent(QStringView text) {
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty() || !all_digits(text)) {
        return std::nullopt;
    }
    while (text.size() > 1 && text.front() == u'0') {
        text = text.mid(1);
    }
    constexpr std::int64_t held = 1'000'000;
    const std::int64_t magnitude =
        text.size() > 7 ? held : std::min<std::int64_t>(text.toLongLong(), held);
    return negative ? -magnitude : magnitude;
}

// `number` times 10^exponent, its significant digits placed around the new point.
DecimalNumber shifted(const DecimalNumber& number, std::int64_t exponent) {
    std::string digits = number.whole + number.fraction;
    const std::size_t leading_zeros = digits.find_first_not_of('0');
    digits.erase(0, leading_zeros);
    digits.erase(digits.find_last_not_of('0') + 1);
    // The value is 0.digits times 10^point.
    const std::int64_t point =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(number.whole.size()) -
                                     static_cast<std::int64_t>(leading_zeros) + exponent,
                                 -scientific_reach, scientific_reach);
    const auto count = static_cast<std::int64_t>(digits.size());
    DecimalNumber result;
    result.negative = number.negative;
    if (point <= 0) {
        result.fraction = std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
        result.whole = digits + std::string(static_cast<std::size_t>(point - count), '0');
    } else {
        result.whole = digits.substr(0, static_cast<std::size_t>(point));
        result.fraction = digits.substr(static_cast<std::size_t>(point));
    }
    return result;
}

}  // namespace

std::optional<DecimalNumber> read_scientific_decimal(QStringView text) {
    const qsizetype mark = std::max(text.indexOf(u'e'), text.indexOf(u'E'));
    if (mark < 0) {
        return read_decimal(text);
    }
    const std::optional<DecimalNumber> number = read_decimal(text.left(mark));
    const std::optional<std::int64_t> exponent = read_exponent(text.mid(mark + 1));
    if (!number || !exponent) {
        return std::nullopt;
    }
    return number->is_zero() ? number : shifted(*number, *exponent);
}

std::optional<DecimalNumber> read_decimal(QStringView text) {
    DecimalNumber number;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        number.negative = text.front() == u'-';
        text = text.mid(1);
    }
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.left(point);
    QStringView fraction = point < 0 ? QStringView() : text.mid(point + 1);
    if (whole.size() + fraction.size() == 0 || !all_digits(whole) || !all_digits(fraction)) {
        return std::nullopt;
    }
    while (!whole.isEmpty() && whole.front() == u'0') {
        whole = whole.mid(1);
    }
    while (!fraction.isEmpty() && fraction.back() == u'0') {
        fraction.chop(1);
    }
    number.whole = latin1(whole);
    number.fraction = latin1(fraction);
    return number;
}

QString decimal_point_hint(QStringView text) {
    return text.contains(u',') ? QStringLiteral(" (write the decimal point as \".\")") : QString();
}

int compare(const DecimalNumber& a, const DecimalNumber& b) {
    if (a.is_zero() && b.is_zero()) {
        return 0;
    }
    const bool a_below_zero = a.negative && !a.is_zero();
    const bool b_below_zero = b.negative && !b.is_zero();
    if (a_below_zero != b_below_zero) {
        return a_below_zero ? -1 : 1;
    }
    const int magnitudes = compare_magnitudes(a, b);
    return a_below_zero ? -magnitudes : magnitudes;
}

double nearest_double(const DecimalNumber& number) {
    if (number.is_zero()) {
        return 0.0;  // "-0" means zero, not the double -0
    }
    // std::from_chars reads in the "C" form whatever the locale, and rounds correctly to
    // nearest, halves to even, for any number of digits.
    const std::string text = (number.negative ? "-" : "") +
                             (number.whole.empty() ? std::string("0") : number.whole) + '.' +
                             (number.fraction.empty() ? std::string("0") : number.fraction);
    double value = 0;
    const std::from_chars_result read =
        std::from_chars(text.data(), text.data() + text.size(), value);
    if (read.ec == std::errc::result_out_of_range && number.whole.empty()) {
        // Below half the smallest subnormal: from_chars calls that out of range, but the
        // nearest double is zero.
        return number.negative ? -0.0 : 0.0;
    }
    if (read.ec != std::errc() || read.ptr != text.data() + text.size()) {
        throw std::out_of_range("decimal number beyond the range of double: " + text);
    }
    return value;
}

}  // namespace cobweb
