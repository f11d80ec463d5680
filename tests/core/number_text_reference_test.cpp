// The fixed form against a slow exact reference (exact_reference.h) on many seeded random
// values. The reference makes the same roundings in the same places with rational
// arithmetic, so it agrees with the program's expansion even where that expansion is not the
// correctly rounded one; printf or a correctly rounded conversion would not.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "numeric/bit_cast.h"
#include "support/test_support.h"
#include "text/decimal_digits.h"
#include "text/number_text.h"

namespace cobweb {
namespace {

using testing::full_precision;

class ValueSource {
public:
    explicit ValueSource(std::uint64_t seed) : random_(seed) {}

    struct Case {
        Extended value;
        int precision;
        int decimals;
    };

    Case next() {
        Case c{};
        c.decimals = uniform(0, 18);
        c.value = value_for(uniform(0, 6), c.decimals);
        // Mostly the valid range, sometimes beyond it to see the clamping.
        c.precision = uniform(0, 9) == 0 ? uniform(-1, 21) : uniform(2, 18);
        if (uniform(0, 1) == 1) {
            c.value = -c.value;
        }
        return c;
    }

    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

private:
    Extended value_for(int kind, int& decimals) {
        switch (kind) {
            case 0:
                return wide_magnitude();
            case 1:
                return binary_tie(decimals);
            case 2:
                return near_decimal_tie();
            case 3:
                return near_power_of_ten();
            case 4:
                return extended_value();
            case 5:
                return any_double();
            default:
                return Extended(static_cast<double>(random_() % 10'000'000'000ULL) / 1000.0);
        }
    }

    // Any double between about 1e-30 and 1e20.
    Extended wide_magnitude() {
        const std::uint64_t mantissa = (random_() >> 11) | (1ULL << 52);
        return Extended(std::ldexp(static_cast<double>(mantissa), uniform(-100, 66) - 52));
    }

    // k / 2^m has exactly m decimal places ending in 5: an exact tie at m - 1 places.
    Extended binary_tie(int& decimals) {
        const int places = uniform(1, 18);
        const std::uint64_t odd = (random_() >> uniform(20, 63)) | 1;
        if (uniform(0, 1) == 1) {
            decimals = places - 1;
        }
        return Extended(std::ldexp(static_cast<double>(odd), -places));
    }

    // A short decimal ending in 5, stored as the double next to it on either side.
    Extended near_decimal_tie() {
        const int digits = uniform(1, 17);
        const std::uint64_t leading =
            random_() % static_cast<std::uint64_t>(std::pow(10.0, digits - 1));
        const std::string text =
            std::to_string(leading) + "5e" + std::to_string(uniform(-30, 20) - digits);
        return Extended(std::strtod(text.c_str(), nullptr));
    }

    // A few steps away from a power of ten, where carries and 19-digit products happen.
    Extended near_power_of_ten() {
        double value = std::strtod(("1e" + std::to_string(uniform(-30, 20))).c_str(), nullptr);
        for (int steps = uniform(-3, 3); steps != 0; steps += steps > 0 ? -1 : 1) {
            value = std::nextafter(value, steps > 0 ? 2 * value : 0.0);
        }
        return Extended(value);
    }

    // A full 64-bit mantissa: fixed_text takes extended values.
    Extended extended_value() {
        const std::uint64_t mantissa = random_() | (1ULL << 63);
        return Extended::from_bits(false, 16383 + uniform(-100, 66), mantissa);
    }

    // Now and then any finite double, subnormals and the largest ones included.
    Extended any_double() {
        double value = 0.0;
        do {
            value = cobweb::bit_cast<double>(random_() & 0x7FFF'FFFF'FFFF'FFFFULL);
        } while (!std::isfinite(value));
        return Extended(value);
    }

    std::mt19937_64 random_;
};

std::string digits_of(const reference::Expansion& expansion) {
    return reference::without_trailing_zeros(expansion.eighteen_digits.get_str());
}

TEST(FixedTextReference, MatchesExactReferenceOnSeededRandomValues) {
    const std::uint64_t seed = testing::test_seed("fixed text against the exact reference");
    ValueSource source(seed);
    int failures = 0;
    for (int i = 0; i < 200'000 && failures < 20; ++i) {
        const ValueSource::Case c = source.next();
        const mpq_class exact = reference::exact(c.value);
        const reference::Expansion expansion = reference::expand_to_18_digits(exact);
        const std::string expected = reference::fixed_text(expansion, c.precision, c.decimals, ".");
        const std::string actual = fixed_text(c.value, c.precision, c.decimals);
        const DecimalDigits digits = expand_to_18_digits(c.value);
        if (actual != expected || digits.digits != digits_of(expansion) ||
            digits.exponent != expansion.exponent) {
            ++failures;
            ADD_FAILURE() << "seed " << seed << ", case " << i << ": value "
                          << full_precision(c.value) << ", p " << c.precision << ", d "
                          << c.decimals << "\n  text " << actual << ", expected " << expected
                          << "\n  digits " << digits.digits << " E" << digits.exponent
                          << ", expected " << digits_of(expansion) << " E" << expansion.exponent;
        }
    }
    EXPECT_EQ(failures, 0) << "seed " << seed;
}

// The expansion scales by the extended value nearest to 10^n, exact up to 10^27.
TEST(FixedTextReference, ScaleFactorsAreTheNearestExtendedPowersOfTen) {
    for (int n = -400; n <= 400; ++n) {
        const Extended power = Extended::power_of_ten(n);
        EXPECT_TRUE(reference::exact(power) == reference::to_extended(reference::power_of_ten(n)))
            << "10^" << n << ": " << full_precision(power);
        if (n >= 0 && n <= 27) {
            EXPECT_TRUE(reference::exact(power) == reference::power_of_ten(n)) << "10^" << n;
        }
    }
}

// 721.325 is stored as 721.32500000000004547...; scaled by 10^15 in extended arithmetic the
// product rounds up to ...046.0, while the correctly rounded 18th digit is 5.
TEST(FixedTextReference, PrintsItsOwnExpansionWhereItIsNotCorrectlyRounded) {
    const double value = cobweb::bit_cast<double>(std::uint64_t{0x40868A999999999A});
    const mpq_class exact = reference::exact(value);
    ASSERT_EQ(reference::correctly_rounded_18_digits(exact).eighteen_digits.get_str(),
              "721325000000000045");
    ASSERT_EQ(reference::expand_to_18_digits(exact).eighteen_digits.get_str(),
              "721325000000000046");
    EXPECT_EQ(fixed_text(value, 18, 18), "721.325000000000046000");
}

// The same, found by search: decimal ties where the two expansions part, each printed as the
// program's one.
TEST(FixedTextReference, NearDecimalTiesFollowItsOwnExpansion) {
    const std::uint64_t seed = testing::test_seed("near decimal ties");
    ValueSource source(seed);
    int differing = 0;
    for (int i = 0; i < 20'000; ++i) {
        const std::string text = std::to_string(source.uniform(1, 999'999)) + "5e-" +
                                 std::to_string(source.uniform(1, 12));
        const double value = std::strtod(text.c_str(), nullptr);
        const mpq_class exact = reference::exact(value);
        const reference::Expansion scaled = reference::expand_to_18_digits(exact);
        if (scaled.eighteen_digits ==
            reference::correctly_rounded_18_digits(exact).eighteen_digits) {
            continue;
        }
        ++differing;
        EXPECT_EQ(fixed_text(value, 18, 18), reference::fixed_text(exact, 18, 18, "."))
            << "seed " << seed << ": " << text << " = " << full_precision(value);
    }
    EXPECT_GT(differing, 0) << "seed " << seed;
}

}  // namespace
}  // namespace cobweb
