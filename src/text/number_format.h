#pragma once
// How numbers are written for one reader: today only the decimal separator. A value, passed to
// whatever writes numbers, so that the window and the command line each hand in their own
// locale's form and nothing depends on process-wide state.

#include <string>
#include <string_view>

namespace cobweb {

struct NumberFormat {
    // "." unless a locale asks otherwise.
    std::string decimal_separator = ".";

    // The form a locale's decimal separator asks for. A setting that is not exactly one
    // character (missing, empty or longer) keeps "."; a character may be any single Unicode
    // code point in UTF-8. Example: with_separator(",") writes fixed_text(1.0, 4, 3) as "1,000";
    // with_separator(",,") as "1.000".
    static NumberFormat with_separator(std::string_view locale_setting);

    friend bool operator==(const NumberFormat&, const NumberFormat&) = default;
};

}  // namespace cobweb
