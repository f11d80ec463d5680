#include "text/rate_text.h"

#include <algorithm>

#include "text/number_text.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// Digits past the 17th decimal of a rate below 10 tell no two doubles apart any more.
constexpr int most_decimals = 17;

bool all_digits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool reads_as_zero(const std::string& text) {
    return text.find_first_of("123456789") == std::string::npos;
}

}  // namespace

std::string telling_rate_text(double w, std::span<const double> neighbours,
                              const NumberFormat& format) {
    if (neighbours.empty()) {
        return round_trip_text(w, format);  // nothing to tell it from
    }
    for (int decimals = 0; decimals <= most_decimals; ++decimals) {
        const std::string text = fixed_text(w, 18, decimals, format);
        const bool apart = std::none_of(neighbours.begin(), neighbours.end(), [&](double other) {
            return fixed_text(other, 18, decimals, format) == text;
        });
        // A column at w = 0.0019 written "0.00" would read as the rate zero.
        if (apart && (w == 0 || !reads_as_zero(text))) {
            return text;
        }
    }
    return round_trip_text(w, format);
}

std::string textbook_rate_text(const std::string& w_text, const NumberFormat& format) {
    const std::size_t separator = w_text.find(format.decimal_separator);
    std::string whole = w_text.substr(0, separator);
    const std::string fraction =
        separator == std::string::npos ? std::string() : w_text.substr(separator);
    if (!all_digits(whole) ||
        (!fraction.empty() && !all_digits(fraction.substr(format.decimal_separator.size())))) {
        return {};
    }
    // Adding one to the whole part: carry through the nines, a new leading 1 after them.
    std::size_t digit = whole.size();
    while (digit > 0 && whole[digit - 1] == '9') {
        whole[--digit] = '0';
    }
    if (digit == 0) {
        whole.insert(whole.begin(), '1');
    } else {
        ++whole[digit - 1];
    }
    return whole + fraction;
}

}  // namespace cobweb
