#include "numeric/extended.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace cobweb {
namespace {

// Halves-to-even rounding of an integral-or-not value, done with exact steps only: the
// difference between a value and its truncation is exact in the same format.
long double round_half_even(long double value) {
    const long double whole = std::trunc(value);
    const long double fraction = std::fabs(value - whole);
    const long double step = std::signbit(value) ? -1.0L : 1.0L;
    if (fraction > 0.5L) {
        return whole + step;
    }
    if (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L) {
        return whole + step;
    }
    return whole;
}

constexpr long double two_to_63 = 9223372036854775808.0L;
constexpr long double two_to_64 = 18446744073709551616.0L;

std::optional<std::int64_t> to_int64_if_fits(long double integral) {
    if (!(integral >= -two_to_63 && integral < two_to_63)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(integral);
}

std::array<long double, 28> exact_powers_of_ten() {
    std::array<long double, 28> powers{};
    long double power = 1.0L;
    for (long double& entry : powers) {
        entry = power;
        power *= 10.0L;
    }
    return powers;
}

}  // namespace

bool Extended::is_finite() const {
    return std::isfinite(value_);
}

bool Extended::sign_bit() const {
    return std::signbit(value_);
}

Extended Extended::abs() const {
    return from_native(std::fabs(value_));
}

int Extended::binary_exponent() const {
    return std::ilogb(value_);
}

std::optional<std::int64_t> Extended::round_to_int64() const {
    if (!is_finite()) {
        return std::nullopt;
    }
    return to_int64_if_fits(round_half_even(value_));
}

std::optional<std::int64_t> Extended::trunc_to_int64() const {
    if (!is_finite()) {
        return std::nullopt;
    }
    return to_int64_if_fits(std::trunc(value_));
}

std::optional<std::uint64_t> Extended::round_to_uint64() const {
    if (!is_finite()) {
        return std::nullopt;
    }
    const long double rounded = round_half_even(value_);
    if (!(rounded >= 0.0L && rounded < two_to_64)) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(rounded);
}

Extended Extended::power_of_ten(int n) {
    static const std::array<long double, 28> exact = exact_powers_of_ten();
    if (n >= 0 && n < static_cast<int>(exact.size())) {
        return from_native(exact[static_cast<std::size_t>(n)]);
    }
    // The C library's conversion rounds correctly; the text has no decimal point, so the
    // current locale cannot change how it is read.
    const std::string text = "1e" + std::to_string(n);
    return from_native(std::strtold(text.c_str(), nullptr));
}

}  // namespace cobweb
