// The filter an orbit's search asks about its early values: never "surely not" for a value it
// holds, and seldom "perhaps" for one it does not.

#include "orbit/value_filter.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/test_support.h"

namespace cobweb {
namespace {

TEST(ValueFilter, HoldsEveryValueInserted) {
    const ValueFilter empty(100);
    EXPECT_FALSE(empty.may_contain(0.5));

    std::mt19937_64 random(testing::test_seed("value filter"));
    std::uniform_real_distribution<double> value(0.0, 1.4);
    ValueFilter filter(5000);
    std::vector<double> inserted;
    for (int i = 0; i < 5000; ++i) {
        inserted.push_back(value(random));
        filter.insert(inserted.back());
    }
    // Values one unit in the last place apart, as the last bits of a cycle are.
    filter.insert(1.0000000000000004);
    inserted.push_back(1.0000000000000004);
    for (const double x : inserted) {
        EXPECT_TRUE(filter.may_contain(x)) << x;
    }
}

TEST(ValueFilter, ZeroIsOneValueWhateverItsSign) {
    ValueFilter positive(10);
    positive.insert(0.0);
    EXPECT_TRUE(positive.may_contain(-0.0));
    ValueFilter negative(10);
    negative.insert(-0.0);
    EXPECT_TRUE(negative.may_contain(0.0));
}

// Neighbouring doubles differ in their last bits alone; a filter that did not mix those bits
// would answer "perhaps" for all of them and spare nothing.
TEST(ValueFilter, SeldomAnswersPerhapsForValuesNeverInserted) {
    constexpr int count = 20000;
    ValueFilter filter(count);
    double x = 0.75;
    for (int i = 0; i < count; ++i, x = std::nextafter(x, 2.0)) {
        filter.insert(x);
    }
    int false_alarms = 0;
    for (int i = 0; i < count; ++i, x = std::nextafter(x, 2.0)) {
        false_alarms += filter.may_contain(x) ? 1 : 0;
    }
    EXPECT_LT(false_alarms, count / 20);
}

}  // namespace
}  // namespace cobweb
