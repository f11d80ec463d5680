/*
 * Writes a step's values as text, with enough digits to tell neighbouring doubles apart. Finite
 * numbers are first written by std::to_chars in scientific form; seventeen_digit_text() then
 * either keeps that form or moves the point by rearranging the digits, so the value is rounded
 * just once. The decimal separator is put in last, since the code before it looks for '.'.
 * step_text() joins these pieces into one line for a step.
 */
#include "time_series_window/step_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "text/round_trip_text.h"
#include "time_series/time_series.h"

namespace cobweb {
namespace {

// 17 significant digits are enough to identify any double uniquely.
constexpr int significant_digits = 17;
// The fixed form from 10^-5: smaller values would show more zeros than digits.
constexpr int lowest_fixed_exponent = -5;

void use_separator(std::string& text, const NumberFormat& format) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimal_separator);
    }
}

// The digits and the decimal exponent of |value| rounded to 17 significant digits: value =
// d.ddd… × 10^exponent.
std::string scientific_text(double value) {
    // No more than 24 characters are needed: a sign, 17 digits, the point, and an exponent such as
    // "e-308". to_chars writes no terminating zero, so the end comes from `written.ptr`.
    char buffer[64];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                      significant_digits - 1);
    return std::string(buffer, written.ptr);
}

// Shortened to four digits: "-3.125e-02" has the exponent -2, so one zero and then the digits 3125
// follow "0.", which gives "-0.03125"; "1.250e+01" has two whole digits and gives "12.50". The
// text must contain an 'e', so infinities and NaN may not come here.
std::string fixed_from_scientific(const std::string& scientific) {
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t at = negative ? 1 : 0; at < e; ++at) {
        if (scientific[at] != '.') {
            digits += scientific[at];
        }
    }
    std::string text;
    if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text = digits.substr(0, whole);
        // With the exponent 16 all 17 digits are whole ones and no point is written. Larger
        // exponents don't get here, as the caller keeps them in scientific form; otherwise zeros
        // would be missing at the end.
        if (whole < digits.size()) {
            text += "." + digits.substr(whole);
        }
    }
    return negative ? "-" + text : text;
}

}  // namespace

std::string seventeen_digit_text(double value, const NumberFormat& format) {
    // Has to come first: "inf" and "nan" contain no 'e' for the exponent search below to find.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    const std::string scientific = scientific_text(value);
    // The exponent is read from the rounded text, so a value that rounding carries to the next
    // power of ten is judged by the number the reader sees.
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    std::string text =
        value != 0 && (exponent < lowest_fixed_exponent || exponent >= significant_digits)
            ? scientific
            : fixed_from_scientific(scientific);
    use_separator(text, format);
    return text;
}

// Finite distances other than zero stay in scientific form whatever their size, so their magnitude
// can be read from the exponent: 0.25 ends in "e-01".
std::string distance_text(double value, const NumberFormat& format) {
    if (value == 0) {
        return "0";  // two orbits that met
    }
    if (!std::isfinite(value)) {
        return seventeen_digit_text(value, format);
    }
    std::string text = scientific_text(value);
    use_separator(text, format);
    return text;
}

std::string shortest_text(double value, const NumberFormat& format) {
    return round_trip_text(value, format);
}

// `step` must be a valid index into the series' values, and into the offset values and distances
// if there is a second orbit; it isn't checked here, so callers compare it with last_step() first.
std::string step_text(const TimeSeries& series, std::int64_t step, const NumberFormat& format) {
    const auto at = static_cast<std::size_t>(step);
    std::string text = "n = " + std::to_string(step) +
                       ": x_n = " + seventeen_digit_text(series.values[at], format);
    if (series.has_offset()) {
        text += ", x'_n = " + seventeen_digit_text(series.offset_values[at], format) +
                ", |x_n - x'_n| = " + distance_text(series.distances[at], format);
    }
    return text;
}

}  // namespace cobweb
