#pragma once
// Floating-point values in test failures: the exact bits in hexadecimal and enough decimal
// digits to tell neighbouring values apart.

#include <cstdio>
#include <string>

namespace cobweb::testing {

inline std::string full_precision(double value) {
    char text[80];
    std::snprintf(text, sizeof text, "%a (%.20g)", value, value);
    return text;
}

inline std::string full_precision(long double value) {
    char text[96];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", value, value);
    return text;
}

}  // namespace cobweb::testing
