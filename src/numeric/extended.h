#pragma once
// The one place that knows how the program's 64-bit-mantissa intermediates are made.
//
// Every value the user sees is computed with 64-bit-mantissa intermediates, rounding to
// nearest, and rounded to double only where it is stored. Those roundings decide whether a
// cobweb meets an exact repetition, so they are behaviour, not accuracy. On x86-64 Linux the
// x87 `long double` is exactly this format; on another CPU this class is the seam where a
// software implementation of the same format goes in.

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>

namespace cobweb {

static_assert(std::numeric_limits<long double>::digits == 64,
              "cobweb needs a 64-bit-mantissa extended type (x87 long double)");
static_assert(std::numeric_limits<long double>::radix == 2);

class Extended {
public:
    constexpr Extended() = default;
    constexpr explicit Extended(double value) : value_(value) {}
    constexpr explicit Extended(std::int64_t value) : value_(static_cast<long double>(value)) {}
    constexpr explicit Extended(int value) : value_(value) {}
    static constexpr Extended from_native(long double value) { return Extended(Native{}, value); }

    constexpr long double native() const { return value_; }

    friend constexpr Extended operator+(Extended a, Extended b) {
        return from_native(a.value_ + b.value_);
    }
    friend constexpr Extended operator-(Extended a, Extended b) {
        return from_native(a.value_ - b.value_);
    }
    friend constexpr Extended operator*(Extended a, Extended b) {
        return from_native(a.value_ * b.value_);
    }
    friend constexpr Extended operator/(Extended a, Extended b) {
        return from_native(a.value_ / b.value_);
    }
    friend constexpr Extended operator-(Extended a) { return from_native(-a.value_); }
    friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
    friend constexpr std::partial_ordering operator<=>(Extended a, Extended b) {
        return a.value_ <=> b.value_;
    }

    // Rounds to the nearest double, halves to even: the rounding at every store.
    constexpr double to_double() const { return static_cast<double>(value_); }

    bool is_finite() const;
    bool sign_bit() const;
    Extended abs() const;
    // The unbiased binary exponent e of a finite non-zero value: 2^e <= |value| < 2^(e+1).
    int binary_exponent() const;

    // Round to nearest with halves to even, or cut toward zero, to a signed 64-bit integer;
    // empty when the result does not fit (or the value is not finite). Independent of the
    // FPU's current rounding mode.
    std::optional<std::int64_t> round_to_int64() const;
    std::optional<std::int64_t> trunc_to_int64() const;
    // Round half to even to an unsigned 64-bit integer, empty when it does not fit.
    std::optional<std::uint64_t> round_to_uint64() const;

    // The extended value nearest to 10^n, for |n| <= max_power_of_ten; exact for 0 <= n <= 27
    // since 5^27 still fits in 64 bits.
    static constexpr int max_power_of_ten = 4931;
    static Extended power_of_ten(int n);

private:
    struct Native {};
    constexpr Extended(Native, long double value) : value_(value) {}

    long double value_ = 0.0L;
};

}  // namespace cobweb
