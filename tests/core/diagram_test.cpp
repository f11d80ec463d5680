// The diagram's columns on worker threads: the same orbits whatever the number of workers,
// progress, stopping, and requests that cannot be computed.

#include "orbit/diagram.h"
#include "numeric/bit_cast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

#include "orbit/column_rates.h"
#include "support/diagram_columns.h"

namespace cobweb {
namespace {

void expect_same_orbit(const Orbit& a, const Orbit& b, int column) {
    EXPECT_EQ(cobweb::bit_cast<std::uint64_t>(a.w), cobweb::bit_cast<std::uint64_t>(b.w)) << column;
    EXPECT_EQ(a.kind, b.kind) << column;
    EXPECT_EQ(a.period, b.period) << column;
    EXPECT_EQ(a.rounding_period, b.rounding_period) << column;
    EXPECT_EQ(a.attracting, b.attracting) << column;
    EXPECT_EQ(cobweb::bit_cast<std::uint64_t>(a.multiplier),
              cobweb::bit_cast<std::uint64_t>(b.multiplier))
        << column;
    EXPECT_EQ(cobweb::bit_cast<std::uint64_t>(a.cycle_point),
              cobweb::bit_cast<std::uint64_t>(b.cycle_point))
        << column;
    EXPECT_EQ(a.doubles_apart, b.doubles_apart) << column;
    EXPECT_EQ(a.repeat_step, b.repeat_step) << column;
    EXPECT_EQ(a.values, b.values) << column;
    EXPECT_EQ(cobweb::bit_cast<std::uint64_t>(a.lyapunov),
              cobweb::bit_cast<std::uint64_t>(b.lyapunov))
        << column;
}

// Under user-mode emulation a new thread never starts on the machines we test on (qemu spins
// in the new thread's set-up), so there the tests run the columns on the calling thread alone
// and leave the tests of several workers to the native builds.
#ifdef COBWEB_NO_THREADS_UNDER_EMULATION
constexpr bool threads_available = false;
#else
constexpr bool threads_available = true;
#endif

unsigned workers(unsigned wanted) {
    return threads_available ? wanted : 1U;
}

// Cycles, chaos and divergence side by side, so workers finish columns at different speeds.
const DiagramRequest mixed{
    .rate_low = 1.8, .rate_high = 3.2, .start = 0.5, .steps = 1500, .columns = 97};

TEST(Diagram, EachColumnIsItsOwnOrbit) {
    std::atomic<int> done{0};
    const std::optional<std::vector<Orbit>> columns = testing::kept_columns(mixed, {}, &done, 1);
    ASSERT_TRUE(columns.has_value());
    ASSERT_EQ(columns->size(), 97U);
    EXPECT_EQ(done.load(), 97);
    bool kinds[3] = {};
    for (int c = 0; c < mixed.columns; ++c) {
        const double w = column_rate(mixed.rate_low, mixed.rate_high, mixed.columns, c);
        expect_same_orbit((*columns)[static_cast<std::size_t>(c)],
                          compute_orbit(w, mixed.start, mixed.steps), c);
        kinds[static_cast<int>((*columns)[static_cast<std::size_t>(c)].kind)] = true;
    }
    EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2]) << "every kind of column should come";
}

TEST(Diagram, SameResultWhateverTheNumberOfWorkers) {
    if (!threads_available) {
        GTEST_SKIP() << "no threads under emulation";
    }
    const std::optional<std::vector<Orbit>> one = testing::kept_columns(mixed, {}, nullptr, 1);
    ASSERT_TRUE(one.has_value());
    for (const unsigned threads : {2U, 3U, 8U, 0U, 200U}) {
        std::atomic<int> done{0};
        const std::optional<std::vector<Orbit>> many =
            testing::kept_columns(mixed, {}, &done, threads);
        ASSERT_TRUE(many.has_value()) << threads;
        ASSERT_EQ(many->size(), one->size()) << threads;
        EXPECT_EQ(done.load(), mixed.columns) << threads;
        for (std::size_t c = 0; c < one->size(); ++c) {
            expect_same_orbit((*many)[c], (*one)[c], static_cast<int>(c));
        }
    }
}

TEST(Diagram, ABandIsThoseColumnsOfTheWhole) {
    const std::optional<std::vector<Orbit>> whole = testing::kept_columns(mixed, {}, nullptr, 1);
    ASSERT_TRUE(whole.has_value());
    struct Band {
        int first;
        int count;
    } const bands[] = {{0, 1}, {10, 5}, {90, 7}, {0, 97}};
    for (const Band& band : bands) {
        const std::optional<std::vector<Orbit>> part =
            testing::kept_columns(mixed, band.first, band.count, {}, nullptr, workers(2));
        ASSERT_TRUE(part.has_value()) << band.first;
        ASSERT_EQ(part->size(), static_cast<std::size_t>(band.count)) << band.first;
        for (int i = 0; i < band.count; ++i) {
            expect_same_orbit((*part)[static_cast<std::size_t>(i)],
                              (*whole)[static_cast<std::size_t>(band.first + i)], band.first + i);
        }
    }
    for (const Band& outside : {Band{-1, 2}, Band{96, 2}, Band{0, 0}}) {
        EXPECT_THROW(testing::kept_columns(mixed, outside.first, outside.count),
                     std::invalid_argument)
            << outside.first << "+" << outside.count;
    }
}

// A caller that draws each column as it is done gets every column once, whichever worker and
// in whichever order, with the orbit it gives when all are kept.
TEST(Diagram, EachColumnReachesTheSinkOnce) {
    const std::vector<Orbit> whole = *testing::kept_columns(mixed, {}, nullptr, 1);
    std::vector<std::optional<Orbit>> received(whole.size());
    std::atomic<int> arrivals{0};
    const ColumnSink sink = [&](int column, Orbit&& orbit) {
        ASSERT_GE(column, 10);
        ASSERT_LT(column, 60);
        EXPECT_FALSE(received[static_cast<std::size_t>(column)].has_value()) << column;
        received[static_cast<std::size_t>(column)] = std::move(orbit);
        arrivals.fetch_add(1);
    };
    ASSERT_TRUE(compute_diagram_columns(mixed, 10, 50, {}, sink, nullptr, workers(3)));
    EXPECT_EQ(arrivals.load(), 50);
    for (int column = 10; column < 60; ++column) {
        ASSERT_TRUE(received[static_cast<std::size_t>(column)].has_value()) << column;
        expect_same_orbit(*received[static_cast<std::size_t>(column)],
                          whole[static_cast<std::size_t>(column)], column);
    }
    StopSource stop;
    stop.request_stop();
    EXPECT_FALSE(compute_diagram_columns(mixed, 0, 5, stop.token(), sink, nullptr, workers(3)));
}

TEST(Diagram, StopBeforeTheStartGivesNothing) {
    StopSource stop;
    stop.request_stop();
    std::atomic<int> done{0};
    EXPECT_FALSE(testing::kept_columns(mixed, stop.token(), &done, workers(3)).has_value());
    EXPECT_EQ(done.load(), 0);
}

// The first columns settle on the fixed point within a few steps; the last are chaos with a
// limit so long that each alone would take seconds. The stop comes once a column is done, so
// it meets the workers inside a column or between two.
TEST(Diagram, StopWhileRunningGivesNothing) {
    if (!threads_available) {
        GTEST_SKIP() << "no threads under emulation";
    }
    const DiagramRequest slow{
        .rate_low = 0.5, .rate_high = 3.0, .start = 0.3, .steps = 20'000'000, .columns = 40};
    StopSource stop;
    std::atomic<int> done{0};
    std::thread stopper([&] {
        while (done.load() == 0) {
            std::this_thread::yield();
        }
        stop.request_stop();
    });
    const bool finished = testing::kept_columns(slow, stop.token(), &done, 2).has_value();
    stopper.join();
    EXPECT_FALSE(finished);
    EXPECT_GE(done.load(), 1);
    EXPECT_LT(done.load(), slow.columns);
}

TEST(Diagram, RefusesRequestsWithoutColumns) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* shows;
        DiagramRequest request;
    };
    const Case cases[] = {
        {"no columns", {.columns = 0}},
        {"an empty rate range", {.rate_low = 2, .rate_high = 2}},
        {"a reversed rate range", {.rate_low = 3, .rate_high = 2}},
        {"negative rates", {.rate_low = -1, .rate_high = 2}},
        {"a start that is no number", {.start = nan}},
        {"no steps", {.steps = 0}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(testing::kept_columns(c.request, {}), std::invalid_argument) << c.shows;
    }
}

}  // namespace
}  // namespace cobweb
