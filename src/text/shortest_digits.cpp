#include "text/shortest_digits.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace cobweb {
namespace {

// Every double is named by its correctly rounded 17 significant digits.
constexpr int most_digits = 17;

// A decimal of `count` digits: 0.digits x 10^exponent. Kept in place, without allocations: a
// table of a million steps converts three million values.
struct Candidate {
    char digits[most_digits + 1] = {};
    int count = 0;
    int exponent = 0;
};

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
            candidate.digits[candidate.count++] = *c;
        }
    }
    candidate.exponent = std::atoi(c + 1) + 1;
    return candidate;
}

// Every power of ten up to 10^22 is a double exactly (5^22 < 2^53).
constexpr int exact_powers_of_ten = 22;
constexpr double powers_of_ten[exact_powers_of_ten + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The double `digits` x 10^exponent reads as, where one correctly rounded multiplication or
// division gives it: both operands exact doubles, an integer of at most 53 bits and a power of
// ten up to 10^22. Most candidates of a computation's values are such, and the C library's
// reading costs many times more (in the WebAssembly build it computes in a software long
// double). False where the decimal is not of that kind.
bool read_back_exactly(const Candidate& candidate, int exponent, double& value) {
    std::uint64_t digits = 0;
    for (int i = 0; i < candidate.count; ++i) {
        digits = digits * 10 + static_cast<std::uint64_t>(candidate.digits[i] - '0');
    }
    if (digits > (std::uint64_t{1} << 53) || exponent < -exact_powers_of_ten ||
        exponent > exact_powers_of_ten) {
        return false;
    }
    const double integer = static_cast<double>(digits);
    value = exponent < 0 ? integer / powers_of_ten[-exponent] : integer * powers_of_ten[exponent];
    return true;
}

// The double the decimal reads as. Written as an integer and an exponent, so the reading never
// meets the locale's decimal point.
double read_back(const Candidate& candidate) {
    double exact = 0.0;
    if (read_back_exactly(candidate, candidate.exponent - candidate.count, exact)) {
        return exact;
    }
    char text[40];
    std::memcpy(text, candidate.digits, static_cast<std::size_t>(candidate.count));
    char* out = text + candidate.count;
    *out++ = 'e';
    int exponent = candidate.exponent - candidate.count;
    if (exponent < 0) {
        *out++ = '-';
        exponent = -exponent;
    }
    char reversed[8];
    int length = 0;
    do {
        reversed[length++] = static_cast<char>('0' + exponent % 10);
        exponent /= 10;
    } while (exponent != 0);
    while (length > 0) {
        *out++ = reversed[--length];
    }
    *out = '\0';
    return std::strtod(text, nullptr);
}

// Adds one unit in the last place, carrying; 99...9 becomes 10^p, written with p digits one
// decade up.
Candidate next_up(Candidate candidate) {
    int i = candidate.count;
    while (i > 0 && candidate.digits[i - 1] == '9') {
        candidate.digits[--i] = '0';
    }
    if (i == 0) {
        candidate.digits[0] = '1';
        ++candidate.exponent;
    } else {
        ++candidate.digits[i - 1];
    }
    return candidate;
}

// Takes one unit in the last place away. Below 10^(p-1) the p-digit decimals lie ten times
// closer: 10...0 becomes 99...9 one decade down.
Candidate next_down(Candidate candidate) {
    bool power_of_ten = candidate.digits[0] == '1';
    for (int i = 1; i < candidate.count && power_of_ten; ++i) {
        power_of_ten = candidate.digits[i] == '0';
    }
    if (power_of_ten) {
        std::memset(candidate.digits, '9', static_cast<std::size_t>(candidate.count));
        --candidate.exponent;
        return candidate;
    }
    int i = candidate.count;
    while (candidate.digits[i - 1] == '0') {
        candidate.digits[--i] = '9';
    }
    --candidate.digits[i - 1];
    return candidate;
}

// `all` (the 17 digits) rounded to `count` digits, or the C library's rounding of `magnitude`
// where the dropped digits are exactly a half: there the 17 digits do not tell on which side of
// the half the value lies.
Candidate rounded_from(const Candidate& all, int count, double magnitude) {
    bool zeros_after = true;
    for (int i = count + 1; i < all.count && zeros_after; ++i) {
        zeros_after = all.digits[i] == '0';
    }
    const char first_dropped = all.digits[count];
    if (first_dropped == '5' && zeros_after) {
        return rounded_digits(magnitude, count);
    }
    Candidate rounded = all;
    rounded.count = count;
    std::memset(rounded.digits + count, 0, sizeof rounded.digits - static_cast<std::size_t>(count));
    return first_dropped >= '5' ? next_up(rounded) : rounded;
}

// The p-digit decimal that reads back, nearest first, if one does. The interval of decimals
// that read back holds `magnitude`, so if any p-digit decimal lies in it, one of the two that
// enclose `magnitude` does: the nearest, or its neighbour on the other side of `magnitude`.
// Which side that is, the nearest's own reading tells: a decimal below `magnitude` reads as a
// double at or below it.
bool find_reading_back(const Candidate& nearest, double magnitude, Candidate& found) {
    const double nearest_reads = read_back(nearest);
    if (nearest_reads == magnitude) {
        found = nearest;
        return true;
    }
    const Candidate other = nearest_reads < magnitude ? next_up(nearest) : next_down(nearest);
    if (read_back(other) == magnitude) {
        found = other;
        return true;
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
    int kept = best.count;
    while (kept > 1 && best.digits[kept - 1] == '0') {
        --kept;
    }
    result.digits.assign(best.digits, static_cast<std::size_t>(kept));
    result.exponent = best.exponent;
    return result;
}

}  // namespace cobweb
