#include "text/fixed_decimals.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace cobweb {

std::string fixed_decimals(double value, int decimals) {
    // The C library rounds the exact binary value on every platform; only its decimal point
    // follows the locale, so the text is put together again around ".". The largest double has
    // 309 integer digits.
    std::vector<char> text(400);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    const std::string written(text.data());
    std::size_t integer_end = 0;
    while (integer_end < written.size() &&
           (written[integer_end] == '-' ||
            std::isdigit(static_cast<unsigned char>(written[integer_end])))) {
        ++integer_end;
    }
    if (decimals == 0 || integer_end == 0 || integer_end == written.size() ||
        written.size() < static_cast<std::size_t>(decimals)) {
        return written;
    }
    return written.substr(0, integer_end) + "." +
           written.substr(written.size() - static_cast<std::size_t>(decimals));
}

}  // namespace cobweb
