// Following an orbit to its end: the search without a table against the one with a table,
// and both against the exact map written out with rationals.

#include "orbit/orbit_search.h"
#include "numeric/bit_cast.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/full_precision.h"
#include "core/orbit_reference.h"
#include "model/plot_state.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::full_precision;

std::string where(double w, double x0, std::int64_t step_limit) {
    return "w = " + full_precision(w) + ", x0 = " + full_precision(x0) +
           ", N = " + std::to_string(step_limit);
}

// Equal as the column shows them: kind, j, m and the values' bits in order.
void expect_same(const OrbitValues& found, const OrbitValues& expected, const std::string& what) {
    ASSERT_EQ(static_cast<int>(found.kind), static_cast<int>(expected.kind)) << what;
    EXPECT_EQ(found.first_step, expected.first_step) << what;
    EXPECT_EQ(found.repeat_step, expected.repeat_step) << what;
    ASSERT_EQ(found.values.size(), expected.values.size()) << what;
    for (std::size_t i = 0; i < found.values.size(); ++i) {
        ASSERT_EQ(cobweb::bit_cast<std::uint64_t>(found.values[i]),
                  cobweb::bit_cast<std::uint64_t>(expected.values[i]))
            << what << ", value " << i << ": " << full_precision(found.values[i]) << " vs "
            << full_precision(expected.values[i]);
    }
}

OrbitValues from_reference(const reference::ReferenceOrbit& exact) {
    const OrbitKind kind = exact.end == reference::OrbitEnd::cycle      ? OrbitKind::cycle
                           : exact.end == reference::OrbitEnd::diverges ? OrbitKind::diverges
                                                                        : OrbitKind::none;
    return {kind, exact.first_step, exact.repeat_step, exact.values};
}

void expect_both_searches(double w, double x0, std::int64_t step_limit,
                          const OrbitValues& expected) {
    const std::string what = where(w, x0, step_limit);
    const std::optional<OrbitValues> brent = follow_orbit(w, x0, step_limit);
    ASSERT_TRUE(brent.has_value()) << what;
    expect_same(*brent, expected, what + " (no table)");
    expect_same(follow_orbit_with_table(w, x0, step_limit), expected, what + " (table)");
}

TEST(OrbitSearch, EndsAsWrittenOut) {
    struct Case {
        const char* shows;
        double w;
        double x0;
        std::int64_t step_limit;
        OrbitValues expected;
    };
    const Case cases[] = {
        {"0 is a fixed point: it repeats at step 1", 0.5, 0.0, 10, {OrbitKind::cycle, 0, 1, {0.0}}},
        {"-0.0 meets itself too", 0.5, -0.0, 10, {OrbitKind::cycle, 0, 1, {-0.0}}},
        {"rate 0 keeps every start", 0.0, 0.3, 10, {OrbitKind::cycle, 0, 1, {0.3}}},
        {"a negative start diverges at step 0", 1.0, -0.25, 10, {OrbitKind::diverges, 0, 0, {}}},
        {"1.5 * (4 - 4.5) < 0 diverges at step 1", 3.0, 1.5, 10, {OrbitKind::diverges, 0, 1, {}}},
        {"w = 1, x0 = 2: 2 * (2 - 2) = 0, then 0 again",
         1.0,
         2.0,
         10,
         {OrbitKind::cycle, 1, 2, {0.0}}},
        {"a negative value after the limit is no divergence",
         3.0,
         1.5,
         0,
         {OrbitKind::none, 0, 0, {}}},
        {"no step, no shown value", 0.5, 0.5, 1, {OrbitKind::none, 0, 0, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        expect_both_searches(c.w, c.x0, c.step_limit, c.expected);
    }
}

// An orbit to follow, and what it shows.
struct RateAndStart {
    const char* shows;
    double w;
    double x0;
};

// The limit cuts exactly: a repetition at step m is a cycle for N = m and beyond, and for
// N = m - 1 the orbit shows no repetition. Brent's search meets many of these only after
// the limit, when its tortoise sat before the cycle.
TEST(OrbitSearch, LimitAtTheRepetitionStep) {
    const RateAndStart cases[] = {
        {"fixed point after slow convergence", 1.9, 0.5},
        {"2-cycle within rounding", 1.99, 0.5},
        {"4-cycle", 2.44005, 0.37},
        {"8-cycle", 2.555, 0.5},
        {"16-cycle", 2.567, 0.5},
        {"3-cycle", 2.83, 0.5},
        {"fast fixed point", 0.5, 0.5},
    };
    for (const RateAndStart& c : cases) {
        SCOPED_TRACE(c.shows);
        const reference::ReferenceOrbit exact = reference::orbit(c.w, c.x0, 100000);
        ASSERT_EQ(exact.end, reference::OrbitEnd::cycle) << where(c.w, c.x0, 100000);
        const std::int64_t m = exact.repeat_step;
        for (const std::int64_t limit : {m - 1, m, m + 1, 2 * m - 1, 2 * m, 3 * m}) {
            expect_both_searches(c.w, c.x0, limit,
                                 from_reference(reference::orbit(c.w, c.x0, limit)));
        }
    }
}

TEST(OrbitSearch, AgreesWithTheExactMapOnRandomRatesAndStarts) {
    std::mt19937_64 random(testing::test_seed("OrbitSearch exact"));
    std::uniform_real_distribution<double> rate(0.0, 3.0);
    std::uniform_real_distribution<double> start(0.0, 2.0);
    std::uniform_int_distribution<std::int64_t> limit(2, 2000);
    for (int i = 0; i < 1000; ++i) {
        const double w = rate(random);
        const double x0 = start(random);
        const std::int64_t n = limit(random);
        expect_both_searches(w, x0, n, from_reference(reference::orbit(w, x0, n)));
    }
}

TEST(OrbitSearch, AgreesWithTheExactMapAtBarPositions) {
    // Every 7th rate position, so slow and fast rates, cycles, chaos and divergence all come.
    for (int rate_position = 0; rate_position <= 600; rate_position += 7) {
        for (const int start_position : {0, 1, 37, 50, 99, 100, 133, 150, 200}) {
            const double w = rate_from_position(rate_position);
            const double x0 = start_from_position(start_position);
            expect_both_searches(w, x0, 1500, from_reference(reference::orbit(w, x0, 1500)));
        }
    }
}

TEST(OrbitSearch, WithoutTableEqualsWithTableOnManyOrbits) {
    std::mt19937_64 random(testing::test_seed("OrbitSearch table"));
    std::uniform_real_distribution<double> rate(1.8, 3.0);
    std::uniform_real_distribution<double> start(0.0, 1.4);
    std::uniform_int_distribution<std::int64_t> limit(2, 5000);
    for (int i = 0; i < 3000; ++i) {
        const double w = rate(random);
        const double x0 = start(random);
        const std::int64_t n = limit(random);
        const std::string what = where(w, x0, n);
        const std::optional<OrbitValues> brent = follow_orbit(w, x0, n);
        ASSERT_TRUE(brent.has_value()) << what;
        expect_same(*brent, follow_orbit_with_table(w, x0, n), what);
    }
}

// Every limit from 1 to beyond three times the repetition step, for orbits whose cycles are
// short and long against the limit, from their start and from a value on the cycle itself:
// the search meets them on the way, among the kept last values, or in the run again from x0
// that the filter of the early values lets through (a cycle of 16 from step 0 is met by
// neither of the others for limits 16 to 30).
TEST(OrbitSearch, EveryLimitAroundTheRepetition) {
    const RateAndStart cases[] = {
        {"3-cycle", 2.83, 0.5},
        {"8-cycle", 2.555, 0.5},
        {"16-cycle", 2.567, 0.5},
        {"fixed point", 0.5, 0.5},
    };
    const auto sweep = [](double w, double x0) {
        const std::int64_t m = follow_orbit_with_table(w, x0, 100000).repeat_step;
        for (std::int64_t limit = 1; limit <= 3 * m + 2; ++limit) {
            const std::optional<OrbitValues> found = follow_orbit(w, x0, limit);
            ASSERT_TRUE(found.has_value());
            expect_same(*found, follow_orbit_with_table(w, x0, limit), where(w, x0, limit));
        }
    };
    for (const RateAndStart& c : cases) {
        SCOPED_TRACE(c.shows);
        sweep(c.w, c.x0);
        const OrbitValues cycle = follow_orbit_with_table(c.w, c.x0, 100000);
        ASSERT_EQ(cycle.kind, OrbitKind::cycle);
        sweep(c.w, cycle.values.front());
    }
}

// A worker takes several searches in turn; each still ends as it would alone, whichever of
// them ends first.
TEST(OrbitSearch, SearchesInTurnEndAsAlone) {
    struct Case {
        double w;
        double x0;
        std::int64_t step_limit;
    };
    const Case cases[] = {
        {2.9, 0.5, 1500},   // no repetition
        {1.5, 0.5, 1500},   // a fixed point early
        {3.0, 1.5, 1500},   // diverges at step 1
        {2.567, 0.5, 40},   // a 16-cycle that closes late
        {2.83, 0.5, 7},     // a 3-cycle met again from x0
        {1.99, 0.5, 9000},  // a 2-cycle after a slow approach
        {2.6, 0.3, 1},      // one step
    };
    std::vector<OrbitSearch> searches;
    std::vector<std::size_t> which;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        searches.emplace_back(cases[i].w, cases[i].x0, cases[i].step_limit);
        which.push_back(i);
    }
    std::vector<std::optional<OrbitValues>> results(std::size(cases));
    while (!searches.empty()) {
        step_in_turn(searches, 64);
        for (std::size_t lane = searches.size(); lane-- > 0;) {
            if (searches[lane].done()) {
                results[which[lane]] = searches[lane].take_result();
                searches.erase(searches.begin() + static_cast<std::ptrdiff_t>(lane));
                which.erase(which.begin() + static_cast<std::ptrdiff_t>(lane));
            }
        }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ASSERT_TRUE(results[i].has_value());
        expect_same(*results[i], follow_orbit_with_table(c.w, c.x0, c.step_limit),
                    where(c.w, c.x0, c.step_limit));
    }
}

TEST(OrbitSearch, StopsWhenAsked) {
    StopSource stop;
    stop.request_stop();
    // Chaos for a long limit: without the stop it would run 2 * 10^7 steps.
    EXPECT_FALSE(follow_orbit(3.0, 0.3, 10'000'000, stop.token()).has_value());
}

TEST(OrbitSearch, RefusesANegativeLimit) {
    EXPECT_THROW(follow_orbit(1.0, 0.5, -1), std::invalid_argument);
    EXPECT_THROW(follow_orbit_with_table(1.0, 0.5, -1), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
