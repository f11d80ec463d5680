#pragma once
// A decimal number typed as an option's value, kept as its digits so that it can be compared
// exactly and rounded once.

#include <optional>
#include <string>
#include <string_view>

namespace cobweb {

// The value of a plain decimal text: an optional sign, digits, at most one point, no exponent
// and no spaces. The digits are kept without leading zeros in `whole` and without trailing
// zeros in `fraction`, so equal values have equal members (apart from the sign of zero).
// Example: "-007.250" has negative, whole "7" and fraction "25".
struct DecimalNumber {
    bool negative = false;
    std::string whole;
    std::string fraction;

    bool is_zero() const { return whole.empty() && fraction.empty(); }
};

// Empty when `text` is not a plain decimal: "1e3", "0x1p0", "inf", " 1", "1,5", "." and ""
// are not; "5.", ".5" and "+0" are.
std::optional<DecimalNumber> read_decimal(std::string_view text);

// The same with an optional exponent: "e" or "E", an optional sign and digits after the
// decimal, which move its point. Example: "-1.5e-3" reads as -0.0015 and "25E+1" as 250; "e5",
// "1e", "1e+" and "1e2.5" are not numbers. An exponent that would move the first significant
// digit beyond 10^scientific_reach or below 10^-scientific_reach is held there: every bound a
// typed number is compared with lies well inside, and the nearest double stays what it was
// (out of range above, zero below), so only the number of digits to hold is bounded.
inline constexpr int scientific_reach = 400;
std::optional<DecimalNumber> read_scientific_decimal(std::string_view text);

// What to add to "is not a number" for a text that may use a comma as its decimal point:
// " (write the decimal point as \".\")" when `text` holds a comma, else nothing.
std::string decimal_point_hint(std::string_view text);

// The decimal of a whole number, to compare typed values with a bound exactly. Example: 3 gives
// whole "3", -1 gives negative and whole "1", 0 gives no digits.
DecimalNumber whole_number(long long value);

// The exact order of the two values (negative, 0 or positive, as a - b); -0 equals 0.
// Example: 3 and 3.0000000000000001 compare as 3 < 3.0000000000000001, although both round
// to the same double.
int compare(const DecimalNumber& a, const DecimalNumber& b);

// The double nearest to the exact value, halves to even, whatever the locale and however many
// digits; zero is +0 whatever its sign. Throws std::out_of_range beyond double's range.
// Example: 0.1 gives 0x1.999999999999ap-4.
double nearest_double(const DecimalNumber& number);

}  // namespace cobweb
