// The pair arithmetic: the exact transformations give the exact sum and product, and the pair
// operations stay within a few units of 2^-127, checked with GMP rationals on seeded random
// operands and on the cases that round the most.

#include "numeric/extended_pair.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using reference::exact;
using testing::full_precision;

constexpr int exponent_bias = 16383;
constexpr std::uint64_t integer_bit = std::uint64_t{1} << 63;

Extended from_parts(bool negative, int exponent, std::uint64_t mantissa) {
    return Extended::from_bits(negative, exponent + exponent_bias, mantissa | integer_bit);
}

Extended random_extended(std::mt19937_64& random, int lowest_exponent, int highest_exponent) {
    std::uniform_int_distribution<int> exponent(lowest_exponent, highest_exponent);
    return from_parts(random() % 2 == 0, exponent(random), random());
}

mpq_class exact(const ExtendedPair& pair) {
    return exact(pair.high) + exact(pair.low);
}

// |value - exact_value| in units of 2^-127 of `scale`.
double error_units(const mpq_class& value, const mpq_class& exact_value, const mpq_class& scale) {
    return mpq_class(abs(value - exact_value) / scale * reference::power_of_two(127)).get_d();
}

// The transformation is exact and its high part is the operation's own rounding.
void expect_exact(const ExtendedPair& result, const mpq_class& exact_value, const Extended& a,
                  const Extended& b, const char* what) {
    EXPECT_EQ(exact(result), exact_value)
        << what << " of " << full_precision(a) << " and " << full_precision(b);
    EXPECT_EQ(exact(result.high), reference::to_extended(exact_value))
        << what << " of " << full_precision(a) << " and " << full_precision(b);
}

TEST(ExtendedPair, ExactTransformationsOnTheCasesThatRoundMost) {
    const Extended all_ones = from_parts(false, 0, ~std::uint64_t{0});  // 2 - 2^-63
    const Extended one(1);
    const Extended half_unit = from_parts(false, -64, 0);  // 2^-64, a tie against 1
    struct Case {
        const char* shows;
        Extended a;
        Extended b;
    };
    const Case cases[] = {
        {"a tie kept even: 1 + 2^-64", one, half_unit},
        {"the smaller operand far below the larger", one, from_parts(false, -200, 12345)},
        {"cancellation to a few bits", all_ones, -from_parts(false, 0, ~std::uint64_t{0} - 6)},
        {"every mantissa bit set in both", all_ones, all_ones},
        {"opposite signs", -all_ones, from_parts(false, -1, 0x5555555555555555)},
        {"(1 + 2^-63) squared, the header's example", from_parts(false, 0, 1),
         from_parts(false, 0, 1)},
    };
    for (const Case& c : cases) {
        expect_exact(two_sum(c.a, c.b), exact(c.a) + exact(c.b), c.a, c.b, c.shows);
        expect_exact(two_product(c.a, c.b), exact(c.a) * exact(c.b), c.a, c.b, c.shows);
    }
    const ExtendedPair square = two_product(from_parts(false, 0, 1), from_parts(false, 0, 1));
    EXPECT_EQ(exact(square.high), 1 + reference::power_of_two(-62));
    EXPECT_EQ(exact(square.low), reference::power_of_two(-126));
}

TEST(ExtendedPair, ExactTransformationsOnRandomOperands) {
    std::mt19937_64 random(testing::test_seed("ExtendedPair exact transformations"));
    for (int i = 0; i < 2000; ++i) {
        const Extended a = random_extended(random, -8, 8);
        const Extended b = random_extended(random, -140, 8);
        expect_exact(two_sum(a, b), exact(a) + exact(b), a, b, "sum");
        expect_exact(two_product(a, b), exact(a) * exact(b), a, b, "product");
    }
}

TEST(ExtendedPair, PairOperationsWithinAFewUnitsOf2ToTheMinus127) {
    std::mt19937_64 random(testing::test_seed("ExtendedPair operations"));
    const auto random_pair = [&] {
        const Extended high = random_extended(random, -4, 4);
        return two_sum(high, random_extended(random, high.binary_exponent() - 120,
                                             high.binary_exponent() - 64));
    };
    for (int i = 0; i < 1000; ++i) {
        const ExtendedPair a = random_pair();
        const ExtendedPair b = random_pair();
        const Extended c = random_extended(random, -4, 4);
        // A sum may cancel its high parts; what is left stays accurate to the operands' own
        // bits, so its error is measured against the larger operand.
        const mpq_class larger = std::max(abs(exact(a)), abs(exact(b)));
        struct Operation {
            const char* name;
            ExtendedPair result;
            mpq_class exact_value;
            mpq_class scale;
        };
        const Operation operations[] = {
            {"a + b", a + b, exact(a) + exact(b), larger},
            {"a - b", a - b, exact(a) - exact(b), larger},
            {"a * b", a * b, exact(a) * exact(b), abs(exact(a) * exact(b))},
            {"a * c", a * c, exact(a) * exact(c), abs(exact(a) * exact(c))},
            {"a / c", a / c, exact(a) / exact(c), abs(exact(a) / exact(c))},
        };
        for (const Operation& operation : operations) {
            EXPECT_LE(error_units(exact(operation.result), operation.exact_value, operation.scale),
                      4.0)
                << operation.name << " with a = " << full_precision(a.high) << " + "
                << full_precision(a.low) << ", b = " << full_precision(b.high) << " + "
                << full_precision(b.low) << ", c = " << full_precision(c);
            // A proper pair: its low part within half a unit of its high part.
            EXPECT_LE(abs(exact(operation.result.low)),
                      abs(exact(operation.result.high)) * reference::power_of_two(-64))
                << operation.name;
        }
    }
}

}  // namespace
}  // namespace cobweb
