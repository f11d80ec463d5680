#pragma once
// The program's arithmetic as it was before it was written in software: the x87 long double,
// with the same members the core uses. Kept only here, so that the benchmarks can put the two
// side by side; nothing in the program uses it.

#include "numeric/extended.h"

#if COBWEB_HAS_X87_ORACLE

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

namespace cobweb::bench {

class X87Extended {
public:
    explicit X87Extended(double value) : value_(value) {}
    explicit X87Extended(std::int64_t value) : value_(static_cast<long double>(value)) {}
    explicit X87Extended(int value) : value_(value) {}

    friend X87Extended operator+(X87Extended a, X87Extended b) { return from(a.value_ + b.value_); }
    friend X87Extended operator-(X87Extended a, X87Extended b) { return from(a.value_ - b.value_); }
    friend X87Extended operator*(X87Extended a, X87Extended b) { return from(a.value_ * b.value_); }
    friend X87Extended operator/(X87Extended a, X87Extended b) { return from(a.value_ / b.value_); }

    double to_double() const { return static_cast<double>(value_); }
    X87Extended abs() const { return from(std::fabs(value_)); }
    int binary_exponent() const { return std::ilogb(value_); }

    // Halves to even through the library's truncation and remainder, as the program did.
    std::optional<std::int64_t> round_to_int64() const {
        const long double rounded = round_half_even(value_);
        if (!(rounded >= -9223372036854775808.0L && rounded < 9223372036854775808.0L)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(rounded);
    }
    std::optional<std::uint64_t> round_to_uint64() const {
        const long double rounded = round_half_even(value_);
        if (!(rounded >= 0.0L && rounded < 18446744073709551616.0L)) {
            return std::nullopt;
        }
        return static_cast<std::uint64_t>(rounded);
    }

    static constexpr int max_power_of_ten = Extended::max_power_of_ten;
    // Exact powers up to 10^27 by multiplication, the others through the C library.
    static X87Extended power_of_ten(int n) {
        static const std::array<long double, 28> exact = [] {
            std::array<long double, 28> powers{};
            long double power = 1.0L;
            for (long double& entry : powers) {
                entry = power;
                power *= 10.0L;
            }
            return powers;
        }();
        if (n >= 0 && n < static_cast<int>(exact.size())) {
            return from(exact[static_cast<std::size_t>(n)]);
        }
        const std::string text = "1e" + std::to_string(n);
        return from(std::strtold(text.c_str(), nullptr));
    }

private:
    static X87Extended from(long double value) {
        X87Extended result(0);
        result.value_ = value;
        return result;
    }

    static long double round_half_even(long double value) {
        const long double whole = std::trunc(value);
        const long double fraction = std::fabs(value - whole);
        const long double step = std::signbit(value) ? -1.0L : 1.0L;
        if (fraction > 0.5L || (fraction == 0.5L && std::fmod(whole, 2.0L) != 0.0L)) {
            return whole + step;
        }
        return whole;
    }

    long double value_;
};

}  // namespace cobweb::bench

#endif
