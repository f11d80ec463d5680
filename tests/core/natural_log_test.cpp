// The program's own logarithm and the Lyapunov exponent built on it, against logarithms
// worked out with 256-bit GMP floats.

#include "numeric/natural_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "orbit/lyapunov.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::full_precision;

// Passed explicitly to the mpf_class constructors, because GMP's default precision is much lower
// and would spoil the reference.
constexpr int reference_bits = 256;

// ln y = 2 atanh((y - 1) / (y + 1)) for y in [1/2, 2], summed until the terms vanish at 256
// bits. Independent of the program's arithmetic.
mpf_class log_near_one(const mpf_class& y) {
    // For y in [1/2, 2] s lies in [-1/3, 1/3], so each power is at most a ninth of the one before
    // and the loop ends after about 95 terms at most. With y = 1, s is 0 and the sum stays 0. With
    // y = 0, s would be -1 and the powers would never shrink, so callers must pass a positive y.
    const mpf_class s = mpf_class(y - 1, reference_bits) / mpf_class(y + 1, reference_bits);
    const mpf_class s_squared(s * s, reference_bits);
    mpf_class power(s, reference_bits);
    mpf_class sum(0, reference_bits);
    // 2^-300 lies well below the last of the 256 bits, so the dropped terms cannot matter. The
    // loop compares the absolute power because s is negative for y < 1.
    const mpf_class negligible(mpf_class(1, reference_bits) >> 300, reference_bits);
    for (unsigned long k = 1; abs(power) > negligible; k += 2) {
        sum += power / k;
        power *= s_squared;
    }
    return 2 * sum;
}

// Any y > 0: y = m * 2^e with m in [1/2, 1), divided out exactly.
mpf_class reference_log(const mpf_class& y) {
    static const mpf_class ln_2 = log_near_one(mpf_class(2, reference_bits));
    long e = 0;
    // Only the exponent is wanted; the returned double would round the mantissa. For y = 3, e is 2
    // and m is 0.75, so ln 3 = ln 0.75 + 2 ln 2. The shifts take unsigned counts, hence the two
    // branches.
    mpf_get_d_2exp(&e, y.get_mpf_t());
    mpf_class m(0, reference_bits);
    if (e >= 0) {
        mpf_div_2exp(m.get_mpf_t(), y.get_mpf_t(), static_cast<unsigned long>(e));
    } else {
        mpf_mul_2exp(m.get_mpf_t(), y.get_mpf_t(), static_cast<unsigned long>(-e));
    }
    return log_near_one(m) + ln_2 * e;
}

// Takes the same split arguments as natural_log, so values such as 2^1100, which no double holds,
// can be checked as well.
mpf_class reference_log(double significand, long exponent) {
    static const mpf_class ln_2 = log_near_one(mpf_class(2, reference_bits));
    return reference_log(mpf_class(significand, reference_bits)) + ln_2 * exponent;
}

// A 64-bit significand fits in 256 bits without rounding, so the measured error belongs to
// natural_log alone.
mpf_class as_float(const Extended& value) {
    return mpf_class(reference::exact(value), reference_bits);
}

TEST(NaturalLog, HeaderExamples) {
    EXPECT_EQ(reference::exact(natural_log(1, 0)), 0);
    // ln 2 rounded to 64 bits: 0xB17217F7D1CF79AC * 2^-64.
    EXPECT_EQ(natural_log(1, 1).significand(), 0xB17217F7D1CF79ACULL);
    // With the exponent bias of 16383 this is 2^-1, applied to a significand read as about 1.386,
    // which gives 0.693.
    EXPECT_EQ(natural_log(1, 1).biased_exponent(), 16382);
}

// The bound is relative, so it is hardest to meet near 1, where the logarithm itself almost
// vanishes; a fixed absolute error would pass for large exponents and fail there.
TEST(NaturalLog, RelativeErrorBelowTwoToMinusSixty) {
    std::mt19937_64 random(testing::test_seed("NaturalLog"));
    std::uniform_real_distribution<double> significand(0.5, 2.0);
    std::uniform_int_distribution<long> exponent(-1100, 1100);
    const mpf_class bound(mpf_class(1, reference_bits) >> 60, reference_bits);
    for (int i = 0; i < 3000; ++i) {
        const double f = significand(random);
        const long e = i % 3 == 0 ? 0 : exponent(random);  // a third near ln 1 = 0
        const mpf_class expected = reference_log(f, e);
        const mpf_class found = as_float(natural_log(f, e));
        // A zero reference would make the relative error a division by zero, so here the result
        // must be exactly zero.
        if (expected == 0) {
            EXPECT_EQ(found, 0) << full_precision(f) << " * 2^" << e;
            continue;
        }
        const mpf_class relative_error(abs(found - expected) / abs(expected), reference_bits);
        EXPECT_LT(relative_error, bound) << full_precision(f) << " * 2^" << e;
    }
}

// Just above 1 the reference splits y into m near 1/2 and e = 1, so ln m and ln 2 cancel about 52
// leading bits. Some 200 of the 256 remain, far more than a 2^-60 bound needs. The value 1 itself
// is not in the list, which lets the division go unguarded.
TEST(NaturalLog, NeighboursOfOne) {
    for (const double y :
         {std::nextafter(1.0, 0.0), std::nextafter(1.0, 2.0), 0.5, 2.0,
          std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()}) {
        const mpf_class expected = reference_log(y, 0);
        const mpf_class found = as_float(natural_log(y, 0));
        const mpf_class relative_error(abs(found - expected) / abs(expected), reference_bits);
        EXPECT_LT(relative_error, mpf_class(mpf_class(1, reference_bits) >> 60))
            << full_precision(y);
    }
}

TEST(NaturalLog, RefusesWhatHasNoLogarithm) {
    for (const double y : {0.0, -0.0, -1.0, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(natural_log(y, 0), std::invalid_argument) << full_precision(y);
    }
}

// The mean of ln|1 + w (1 - 2x)| with every term taken at 256 bits.
double reference_exponent(double w, const std::vector<double>& values) {
    mpf_class sum(0, reference_bits);
    for (const double x : values) {
        // The factor is the slope of the growth map at x, formed exactly as a rational so that a
        // factor near zero loses no digits before its logarithm is taken.
        const mpq_class factor = 1 + reference::exact(w) * (1 - 2 * reference::exact(x));
        sum += reference_log(mpf_class(abs(factor), reference_bits));
    }
    return mpf_class(sum / static_cast<unsigned long>(values.size())).get_d();
}

TEST(Lyapunov, MeanOfTheLogarithmsOfTheFactors) {
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* shows;
        double w;
        std::vector<double> values;
        std::optional<double> expected;  // none: the reference's
    };
    const Case cases[] = {
        {"the header's example: ln 0.5 at the fixed point 1", 0.5, {1.0}, -0.6931471805599453},
        {"a zero factor makes minus infinity", 1.0, {0.3, 1.0, 0.7}, -infinity},
        {"x = 1/2 contributes ln 1 = 0", 2.9, {0.5}, 0.0},
        {"a 2-cycle", 2.3, {0.6878735501825971, 1.1816916672087074}, std::nullopt},
        {"negative factors count by their size", 3.0, {0.9, 1.2, 1.3}, std::nullopt},
        {"a product far below the smallest double", 2.999, std::vector<double>(2000, 0.6666),
         std::nullopt},
        {"a product far above the largest double", 2.999, std::vector<double>(2000, 0.01),
         std::nullopt},
    };
    for (const Case& c : cases) {
        // The case with a zero factor has to state its result: at w = 1 and x = 1 the factor is 1
        // + 1 * (1 - 2) = 0, and reference_log accepts positive values only.
        const double expected =
            c.expected.has_value() ? *c.expected : reference_exponent(c.w, c.values);
        const double found = lyapunov_exponent(c.w, c.values);
        // An infinite expectation needs equality, because the tolerance below would become
        // infinite too and would accept any finite result.
        if (std::isinf(expected)) {
            EXPECT_EQ(found, expected) << c.shows;
        } else {
            // The running product rounds once per factor: a relative 2^-53 each.
            EXPECT_NEAR(found, expected, 1e-13 * (1 + std::fabs(expected)))
                << c.shows << ": " << full_precision(found) << " vs " << full_precision(expected);
        }
    }
    // An empty list has no mean, and the call must refuse it rather than divide by a count of
    // zero.
    EXPECT_THROW(lyapunov_exponent(1.0, {}), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
