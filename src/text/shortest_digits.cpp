#include "text/shortest_digits.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace cobweb {
namespace {

// A decimal of p digits: 0.digits x 10^exponent.
struct Candidate {
    std::string digits;
    int exponent = 0;
};

// Every double is named by its correctly rounded 17 significant digits.
constexpr int most_digits = 17;

// The correctly rounded `count` significant digits of `magnitude` (> 0). The C library's
// conversion is exact; its decimal point, which depends on the locale, is skipped, since only
// the digits and the exponent are read.
Candidate rounded_digits(double magnitude, int count) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Candidate candidate;
    const char* c = text;
    for (; *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            candidate.digits += *c;
        }
    }
    candidate.exponent = std::atoi(c + 1) + 1;
    return candidate;
}

// Whether the decimal reads back as `magnitude`. Written as an integer and an exponent, so the
// reading never meets the locale's decimal point.
bool reads_back(const Candidate& candidate, double magnitude) {
    const std::string text =
        candidate.digits + "e" +
        std::to_string(candidate.exponent - static_cast<int>(candidate.digits.size()));
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

// `all` (the 17 digits) rounded to `count` digits, or the C library's rounding of `magnitude`
// where the dropped digits are exactly a half: there the 17 digits do not tell on which side of
// the half the value lies.
Candidate rounded_from(const Candidate& all, int count, double magnitude) {
    const std::string tail = all.digits.substr(static_cast<std::size_t>(count));
    if (tail.find_first_not_of('0', 1) == std::string::npos && tail[0] == '5') {
        return rounded_digits(magnitude, count);
    }
    Candidate rounded{all.digits.substr(0, static_cast<std::size_t>(count)), all.exponent};
    if (tail[0] >= '5') {
        std::size_t i = rounded.digits.size();
        while (i > 0 && rounded.digits[i - 1] == '9') {
            rounded.digits[--i] = '0';
        }
        if (i == 0) {
            rounded.digits.insert(rounded.digits.begin(), '1');
            rounded.digits.pop_back();
            ++rounded.exponent;
        } else {
            ++rounded.digits[i - 1];
        }
    }
    return rounded;
}

// The p-digit decimal one unit in the last place above `candidate`.
Candidate next_up(Candidate candidate) {
    std::size_t i = candidate.digits.size();
    while (i > 0 && candidate.digits[i - 1] == '9') {
        candidate.digits[--i] = '0';
    }
    if (i == 0) {
        // 99...9 becomes 10^p, written with p digits one decade up.
        candidate.digits.insert(candidate.digits.begin(), '1');
        candidate.digits.pop_back();
        ++candidate.exponent;
    } else {
        ++candidate.digits[i - 1];
    }
    return candidate;
}

// The p-digit decimal one unit in the last place below `candidate`.
Candidate next_down(Candidate candidate) {
    if (candidate.digits.find_first_not_of('0', 1) == std::string::npos &&
        candidate.digits[0] == '1') {
        // Below 10^(p-1) the p-digit decimals lie ten times closer: 99...9 one decade down.
        candidate.digits.assign(candidate.digits.size(), '9');
        --candidate.exponent;
        return candidate;
    }
    std::size_t i = candidate.digits.size();
    while (candidate.digits[i - 1] == '0') {
        candidate.digits[--i] = '9';
    }
    --candidate.digits[i - 1];
    return candidate;
}

// The p-digit decimal that reads back, nearest first, if one does. The interval of decimals
// that read back holds `magnitude`, so if any p-digit decimal lies in it, one of the two that
// enclose `magnitude` does: the nearest, or the next beyond `magnitude` on the other side. The
// next beyond the nearest on its own side lies further out still, so at most one neighbour
// reads back and trying both needs no comparison with `magnitude`.
bool find_reading_back(const Candidate& nearest, double magnitude, Candidate& found) {
    for (const Candidate& c : {nearest, next_down(nearest), next_up(nearest)}) {
        if (reads_back(c, magnitude)) {
            found = c;
            return true;
        }
    }
    return false;
}

}  // namespace

DecimalDigits shortest_digits(double value) {
    DecimalDigits result;
    result.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        return result;
    }
    const Candidate all = rounded_digits(magnitude, most_digits);
    // A p-digit decimal that reads back stays one with a zero appended, so the lengths that read
    // back are all from the shortest on: found by bisection. Most doubles of a computation need
    // 16 or 17 digits, so those lengths are tried first.
    Candidate best = all;
    Candidate found;
    int low = 1;
    int high = most_digits;
    for (const int count : {16, 15}) {
        if (!find_reading_back(rounded_from(all, count, magnitude), magnitude, found)) {
            low = count + 1;
            break;
        }
        best = found;
        high = count;
    }
    while (low < high) {
        const int middle = (low + high) / 2;
        if (find_reading_back(rounded_from(all, middle, magnitude), magnitude, found)) {
            best = found;
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const std::size_t last = best.digits.find_last_not_of('0');
    result.digits = best.digits.substr(0, last + 1);
    result.exponent = best.exponent;
    return result;
}

}  // namespace cobweb
