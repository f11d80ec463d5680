/*
 * Writes doubles as text from one 17-digit scientific conversion: the fixed form is made by moving
 * the point within those digits, so both forms show the same rounding. The helpers work with ".",
 * and the format's own separator goes in last. A step's line is written from a StepValues, and the
 * overload that takes a series first copies one out, so both give the same text.
 */
#include "time_series/step_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/round_trip_text.h"
#include "time_series/time_series.h"

namespace cobweb {
namespace {

// Also bounds the fixed form: 17 digits fill a whole number up to exponent 16, and beyond that
// zeros would have to be made up.
constexpr int significant_digits = 17;
// The fixed form from 10^-5: smaller values would show more zeros than digits.
constexpr int lowest_fixed_exponent = -5;

// A text without a point, such as a whole number of 17 digits, stays as it is.
void use_separator(std::string& text, const NumberFormat& format) {
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, format.decimal_separator);
    }
}

// |value| rounded to 17 significant digits as d.dddddddddddddddde±xx (at least two exponent
// digits). The C library's conversion is exact and rounds halves to even; its decimal point,
// which depends on the locale, is replaced by ".", so only its digits and exponent are taken.
std::string scientific_text(double value) {
    char buffer[64];
    // The precision counts only the digits after the point, hence one less.
    std::snprintf(buffer, sizeof buffer, "%.*e", significant_digits - 1, value);
    std::string digits;
    const char* c = buffer;
    // Needs a finite value: "inf" and "nan" hold no 'e' to end the loop, so the callers deal with
    // them first. Afterwards c points at the exponent, which is appended unchanged.
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            digits += *c;
        }
    }
    // The sign bit, unlike value < 0, also keeps the minus of -0.0.
    return std::string(std::signbit(value) ? "-" : "") + digits[0] + "." + digits.substr(1) + c;
}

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
        // Exponent -5 puts four zeros after "0.", so 1.5e-05 begins 0.000015.
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // Exponent 0 leaves one digit before the point; exponent 16 takes all 17, and no point is
        // written.
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        text = digits.substr(0, whole);
        if (whole < digits.size()) {
            text += "." + digits.substr(whole);
        }
    }
    return negative ? "-" + text : text;
}

}  // namespace

std::string seventeen_digit_text(double value, const NumberFormat& format) {
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    }
    const std::string scientific = scientific_text(value);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    std::string text =
        value != 0 && (exponent < lowest_fixed_exponent || exponent >= significant_digits)
            ? scientific
            : fixed_from_scientific(scientific);
    use_separator(text, format);
    return text;
}

std::string distance_text(double value, const NumberFormat& format) {
    if (value == 0) {
        return "0";  // two orbits that met
    }
    // NaN also gets here, as it compares unequal to 0.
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

StepValues step_values(const TimeSeries& series, std::int64_t step) {
    const auto at = static_cast<std::size_t>(step);
    StepValues values;
    values.step = step;
    values.value = series.values[at];
    // Without a second start offset_value stays empty, and step_text tests that, not the distance,
    // which is then a meaningless 0.
    if (series.has_offset()) {
        values.offset_value = series.offset_values[at];
        values.distance = series.distances[at];
    }
    return values;
}

std::string step_text(const StepValues& values, const NumberFormat& format) {
    std::string text = "n = " + std::to_string(values.step) +
                       ": x_n = " + seventeen_digit_text(values.value, format);
    if (values.offset_value) {
        text += ", x'_n = " + seventeen_digit_text(*values.offset_value, format) +
                ", |x_n - x'_n| = " + distance_text(values.distance, format);
    }
    return text;
}

std::string step_text(const TimeSeries& series, std::int64_t step, const NumberFormat& format) {
    return step_text(step_values(series, step), format);
}

}  // namespace cobweb
