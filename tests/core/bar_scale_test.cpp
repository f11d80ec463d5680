// A value given as a double (by an assistive tool) becomes the nearest bar position, decided
// on the double's exact value.

#include "model/bar_scale.h"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "core/full_precision.h"

namespace cobweb {
namespace {

using testing::full_precision;

// The nearest position by exact rational arithmetic: value * positions_per_unit, halves up,
// clamped to the bar.
int exact_nearest(const BarScale& scale, double value) {
    const mpq_class product = mpq_class(value) * scale.positions_per_unit;
    mpz_class doubled = 2 * product.get_num();
    mpz_class rounded;
    // floor((2 * product + 1) / 2) is the nearest integer with halves up.
    mpz_fdiv_q(rounded.get_mpz_t(), mpz_class(doubled + product.get_den()).get_mpz_t(),
               mpz_class(2 * product.get_den()).get_mpz_t());
    if (rounded < 0) {
        return 0;
    }
    if (rounded > scale.max_position) {
        return scale.max_position;
    }
    return static_cast<int>(rounded.get_si());
}

TEST(BarScale, NearestPositionByTheExactValue) {
    const struct {
        const char* why;
        const BarScale& scale;
        double value;
        int expected;
    } cases[] = {
        {"the header's example: a shown value", rate_bar_scale, 2.9, 580},
        {"below the middle between two steps", rate_bar_scale, 2.9024, 580},
        {"above the middle", rate_bar_scale, 2.9026, 581},
        {"beyond the maximum", rate_bar_scale, 7.0, 600},
        {"exactly between 12 and 13, halves up", start_bar_scale, 0.125, 13},
        {"the double just below that middle", start_bar_scale, std::nextafter(0.125, 0.0), 12},
        {"the top of the start bar", start_bar_scale, 2.0, 200},
        {"just below the top", start_bar_scale, std::nextafter(2.0, 0.0), 200},
        {"negative values give 0", start_bar_scale, -0.5, 0},
        {"negative zero", start_bar_scale, -0.0, 0},
        {"the smallest subnormal", rate_bar_scale, std::numeric_limits<double>::denorm_min(), 0},
        {"NaN gives 0", rate_bar_scale, std::numeric_limits<double>::quiet_NaN(), 0},
        {"infinity gives the maximum", rate_bar_scale, std::numeric_limits<double>::infinity(),
         600},
        // 0.0075 * 200 rounds to exactly 1.5 in double, but the double 0.0075 lies below
        // 3/400, so the exact product is below the middle between 1 and 2.
        {"a product that rounds up onto a middle", rate_bar_scale, 0.0075, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(nearest_position(c.scale, c.value), c.expected)
            << c.why << ": " << full_precision(c.value);
    }
}

// Doubles near the middles between steps, where a rounded product would decide wrongly.
TEST(BarScale, NearestPositionAgreesWithExactArithmeticNearEveryMiddle) {
    const unsigned seed = 20261215;
    std::mt19937_64 random(seed);
    for (const BarScale* scale : {&rate_bar_scale, &start_bar_scale}) {
        for (int position = 0; position < scale->max_position; ++position) {
            const double middle = (position + 0.5) / scale->positions_per_unit;
            double value = middle;
            for (int ulps = 0; ulps < 3; ++ulps) {
                value = std::nextafter(value, 0.0);
            }
            for (int k = 0; k < 6; ++k, value = std::nextafter(value, 10.0)) {
                ASSERT_EQ(nearest_position(*scale, value), exact_nearest(*scale, value))
                    << full_precision(value);
            }
        }
        std::uniform_real_distribution<double> anywhere(-0.5, scale->max_position + 0.5);
        for (int i = 0; i < 20000; ++i) {
            const double value = anywhere(random) / scale->positions_per_unit;
            ASSERT_EQ(nearest_position(*scale, value), exact_nearest(*scale, value))
                << full_precision(value) << ", seed " << seed;
        }
    }
}

}  // namespace
}  // namespace cobweb
