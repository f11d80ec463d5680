// The time series: its values against the cobweb's history, the exact reference and the x87,
// where it stops, the second start and the distances, the exponent, the table and the
// histogram.

#include "time_series/time_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>
#include "numeric/stop_token.h"

#include "core/exact_reference.h"
#include "core/full_precision.h"
#include "model/cobweb.h"
#include "model/graph.h"
#include "numeric/errors.h"
#include "plot/raster_surface.h"
#include "text/number_text.h"
#include "time_series/time_series_table.h"
#include "time_series/value_histogram.h"

namespace cobweb {
namespace {

using testing::full_precision;

constexpr double minus_infinity = -std::numeric_limits<double>::infinity();

TimeSeries series_for(int rate_position, int start_position, std::int64_t steps,
                      double offset = 0) {
    return compute_time_series(
        {rate_from_position(rate_position), start_from_position(start_position), steps, offset});
}

// The cobweb's history for the bars, as b_graph and b_zeichne leave it; a run that fails keeps
// the lines written up to its error.
std::vector<std::string> cobweb_history(int rate_position, int start_position) {
    PlotState state;
    graph_command(state, rate_position);
    state.stored_w = rate_from_position(rate_position);
    RasterSurface surface;
    MemoryHistory history;
    try {
        cobweb_command(state, start_position, surface, history);
    } catch (const EInvalidOp&) {
    }
    return history.lines;
}

// Line n of a history is "n x: x_(n-1) y: x_n"; the series continues where the cobweb stops.
TEST(TimeSeriesValues, AreTheCobwebsHistory) {
    struct Case {
        const char* what;
        int rate_position;
        int start_position;
    };
    const Case cases[] = {
        {"chaos, the cobweb stops at 1500 steps", 580, 50},
        {"the fixed point 1, the cobweb stops at a repetition", 200, 50},
        {"a 4-cycle", 500, 37},
        {"w = 3, the whole interval", 600, 13},
        {"the start 2 runs away: the cobweb's error", 600, 200},
        {"the start 0 stays", 420, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = cobweb_history(c.rate_position, c.start_position);
        const TimeSeries series = series_for(c.rate_position, c.start_position, 2000);
        // The lines after "History" up to the closing lines are the steps.
        std::size_t checked = 0;
        for (std::size_t n = 1; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            if (line.find(" x: ") == std::string::npos) {
                break;
            }
            ASSERT_LT(n, series.values.size()) << c.what;
            const std::string expected = int_text(static_cast<std::int32_t>(n)) +
                                         " x: " + fixed_text(series.values[n - 1], 6, 6) +
                                         " y: " + fixed_text(series.values[n], 6, 6);
            EXPECT_EQ(line, expected) << c.what << ", step " << n;
            ++checked;
        }
        EXPECT_GT(checked, 0U) << c.what;
        EXPECT_TRUE(series.values.size() == 2001 || series.stopped_early()) << c.what;
    }
}

// Every value against the growth map with its roundings spelled out in exact rationals, far
// past the cobweb's 1500 steps and through repetitions.
TEST(TimeSeriesValues, EqualTheExactReferenceBitForBit) {
    struct Case {
        int rate_position;
        int start_position;
    };
    const Case cases[] = {{580, 50}, {600, 13}, {499, 77}, {200, 50}, {1, 200}, {600, 100}};
    for (const Case& c : cases) {
        const double w = reference::position_value(c.rate_position, 200);
        double x = reference::position_value(c.start_position, 100);
        const TimeSeries series = series_for(c.rate_position, c.start_position, 3000);
        ASSERT_EQ(series.values.size(), 3001U) << c.rate_position << ", " << c.start_position;
        for (std::size_t n = 0; n < series.values.size(); ++n) {
            ASSERT_EQ(full_precision(series.values[n]), full_precision(x))
                << "w position " << c.rate_position << ", x0 position " << c.start_position
                << ", n = " << n;
            x = reference::growth(w, x);
        }
    }
}

#if COBWEB_HAS_X87_ORACLE
// The x87 itself, each operation in its 64-bit-mantissa format and the result stored as a
// double: the orbit the program computes in software.
TEST(TimeSeriesValues, EqualTheX87) {
    for (const int rate_position : {100, 571, 580, 597, 600}) {
        const double w = rate_from_position(rate_position);
        const TimeSeries series = series_for(rate_position, 31, 100'000);
        volatile double x = series.values.front();
        for (std::size_t n = 1; n < series.values.size(); ++n) {
            const long double product = static_cast<long double>(x) * w;
            const long double difference = (1.0L + static_cast<long double>(w)) - product;
            x = static_cast<double>(difference * x);
            ASSERT_EQ(full_precision(series.values[n]), full_precision(static_cast<double>(x)))
                << "w position " << rate_position << ", n = " << n;
        }
    }
}
#endif

// Whether the exact product of the last step, rounded to double's 53 bits, lies beyond the
// largest double: then the step overflows to an infinity.
bool reference_overflows(double w, double x) {
    const mpq_class exact_w = reference::exact(w);
    const mpq_class exact_x = reference::exact(x);
    const mpq_class a = reference::to_extended(1 + exact_w);
    const mpq_class b = reference::to_extended(exact_x * exact_w);
    const mpq_class c = reference::to_extended(a - b);
    const mpq_class rounded = reference::to_double_value(reference::to_extended(c * exact_x));
    return abs(rounded) >= reference::power_of_two(1024);
}

TEST(TimeSeriesEnd, StopsAtTheFirstValueThatIsNotFinite) {
    // From x0 = 2 at w = 3: 2, -4, -64, -12544, ... squares its way out of double's range.
    const TimeSeries series = series_for(600, 200, 1000);
    ASSERT_TRUE(series.stopped_early());
    ASSERT_GE(series.values.size(), 3U);
    EXPECT_EQ(series.values.back(), minus_infinity);
    double x = 2;
    for (std::size_t n = 0; n + 1 < series.values.size(); ++n) {
        ASSERT_TRUE(std::isfinite(series.values[n])) << n;
        EXPECT_EQ(full_precision(series.values[n]), full_precision(x)) << n;
        if (n + 2 < series.values.size()) {
            EXPECT_FALSE(reference_overflows(3, x)) << n;
            x = reference::growth(3, x);
        }
    }
    EXPECT_TRUE(reference_overflows(3, x));
    EXPECT_EQ(series.values.size(), 11U);  // -inf at n = 10
    EXPECT_EQ(series.last_step(), 10);

    // With fewer steps than it takes to run away, nothing stops early.
    const TimeSeries short_run = series_for(600, 200, 9);
    EXPECT_FALSE(short_run.stopped_early());
    EXPECT_EQ(short_run.values.size(), 10U);
    // Nor does a repetition: the fixed point 1 simply repeats.
    const TimeSeries fixed = series_for(300, 100, 50);
    EXPECT_EQ(fixed.values, std::vector<double>(51, 1.0));
}

// The second orbit is the series from the double sum x0 + D, listed for the same steps, and
// each distance is the exact |x_n - x'_n| rounded once.
// The header's example: w = 1 keeps every value a dyadic fraction, x -> x (2 - x).
TEST(TimeSeriesOffset, TheHeadersExample) {
    const TimeSeries series = compute_time_series({1, 0.5, 2, 0.25});
    EXPECT_EQ(series.values, (std::vector<double>{0.5, 0.75, 0.9375}));
    EXPECT_EQ(series.offset_values, (std::vector<double>{0.75, 0.9375, 0.99609375}));
    EXPECT_EQ(series.distances, (std::vector<double>{0.25, 0.1875, 0.05859375}));
    EXPECT_EQ(series.last_step(), 2);
    EXPECT_FALSE(series.stopped_early());
}

TEST(TimeSeriesOffset, SecondOrbitAndDistances) {
    struct Case {
        const char* what;
        int rate_position;
        int start_position;
        double offset;
        std::int64_t steps;
    };
    const Case cases[] = {
        {"chaos from 1e-12 apart", 580, 50, 1e-12, 200},
        {"the next double above x0", 600, 30, 0x1p-54, 200},
        {"below x0, toward a cycle", 500, 50, -0.25, 100},
        {"both starts run away", 600, 150, 0.5, 50},
        {"an offset lost in the sum: the same orbit", 580, 50, 1e-17, 20},
    };
    for (const Case& c : cases) {
        const TimeSeries series = series_for(c.rate_position, c.start_position, c.steps, c.offset);
        const double second_start = start_from_position(c.start_position) + c.offset;
        TimeSeriesRequest request = series.request;
        request.start = second_start;
        request.offset = 0;
        std::vector<double> expected = compute_time_series(request).values;
        // The second orbit, once at -inf, stays there while the first goes on.
        expected.resize(series.values.size(), minus_infinity);
        ASSERT_TRUE(series.has_offset()) << c.what;
        ASSERT_EQ(series.offset_values.size(), series.values.size()) << c.what;
        ASSERT_EQ(series.distances.size(), series.values.size()) << c.what;
        for (std::size_t n = 0; n < series.values.size(); ++n) {
            EXPECT_EQ(full_precision(series.offset_values[n]), full_precision(expected[n]))
                << c.what << ", n = " << n;
            const double x = series.values[n];
            const double y = series.offset_values[n];
            if (std::isinf(x) && x == y) {
                // Both ran away: no distance, NaN as IEEE gives it.
                EXPECT_TRUE(std::isnan(series.distances[n])) << c.what << ", n = " << n;
                continue;
            }
            double distance = std::numeric_limits<double>::infinity();
            if (std::isfinite(x) && std::isfinite(y)) {
                distance = reference::as_double(
                    reference::to_double_value(abs(reference::exact(x) - reference::exact(y))));
            }
            EXPECT_EQ(full_precision(series.distances[n]), full_precision(distance))
                << c.what << ", n = " << n;
        }
    }
    // D = 0 is no second start.
    EXPECT_FALSE(series_for(580, 50, 10, 0.0).has_offset());
    EXPECT_TRUE(series_for(580, 50, 10, 0.0).distances.empty());
}

TEST(TimeSeriesOffset, ChaoticStartsDriftApartToTheSizeOfTheOrbit) {
    // At w = 3 a distance of 1e-12 grows about twofold a step: after 60 steps it is of the
    // size of the values themselves, and never more than the interval 0 .. 4/3.
    const TimeSeries series = series_for(600, 30, 200, 1e-12);
    EXPECT_LT(series.distances[10], 1e-8);
    double largest_late = 0;
    for (std::size_t n = 60; n < series.distances.size(); ++n) {
        largest_late = std::max(largest_late, series.distances[n]);
    }
    EXPECT_GT(largest_late, 0.5);
    EXPECT_LE(largest_late, 4.0 / 3.0);
}

// Known exponents of the map: at a fixed point x* it is ln|1 + w (1 - 2 x*)|, and at w = 3
// the map is conjugate to the tent map, whose exponent is ln 2.
TEST(TimeSeriesExponent, KnownValues) {
    // x0 = 1 is the fixed point 1 from the start: the exponent is ln|1 - w| exactly.
    for (const int rate_position : {40, 100, 300, 399}) {
        const double w = rate_from_position(rate_position);
        const TimeSeries series = series_for(rate_position, 100, 1000);
        const long double expected = std::log(std::fabs(1.0L - static_cast<long double>(w)));
        EXPECT_NEAR(series.lyapunov, static_cast<double>(expected), 1e-15)
            << "w position " << rate_position;
    }
    const TimeSeries chaos = series_for(600, 30, 1'000'000);
    EXPECT_NEAR(chaos.lyapunov, std::log(2.0), 2e-3);
    // A superstable cycle has a factor 0 somewhere: -inf. At w = 1 the fixed point 1 is one.
    EXPECT_EQ(series_for(200, 50, 100).lyapunov, minus_infinity);
    // Over the finite values of an orbit that runs away, factors that grow without bound.
    EXPECT_GT(series_for(600, 200, 100).lyapunov, 10);
}

TEST(TimeSeriesRequests, BadRequestsAreRefused) {
    const double infinity = std::numeric_limits<double>::infinity();
    const TimeSeriesRequest bad[] = {
        {std::nan(""), 0.5, 10, 0}, {1, infinity, 10, 0},    {1, 0.5, 10, infinity}, {1, 0.5, 0, 0},
        {1, 0.5, 1'000'001, 0},     {1, 1e308, 10, 1.7e308},
    };
    for (const TimeSeriesRequest& request : bad) {
        EXPECT_THROW(compute_time_series(request), std::invalid_argument)
            << request.rate << ", " << request.start << ", " << request.steps << ", "
            << request.offset;
    }
    StopSource stop;
    stop.request_stop();
    EXPECT_FALSE(compute_time_series({3, 0.3, 1'000'000, 1e-9}, stop.token()));
    EXPECT_EQ(compute_time_series({3, 0.3, 1'000'000, 0}).values.size(), 1'000'001U);
}

TEST(TimeSeriesTable, RowsAsTheShortestTexts) {
    struct Case {
        const char* what;
        TimeSeries series;
        const char* table;
    };
    TimeSeries digits;
    digits.values = {0.1, 0.1 + 0.2, 1e-300, 0x1p-1074, -0.0};
    TimeSeries ran_away;
    ran_away.values = {2, -4, minus_infinity};
    ran_away.offset_values = {1.75, minus_infinity, minus_infinity};
    ran_away.distances = {0.25, std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::quiet_NaN()};
    const Case cases[] = {
        {"the header's example with D", compute_time_series({1, 0.5, 1, 0.25}),
         "n,x,x_offset,distance\n0,0.5,0.75,0.25\n1,0.75,0.9375,0.1875\n"},
        {"the header's example without D", compute_time_series({1, 0.5, 1, 0}),
         "n,x,x_offset,distance\n0,0.5,,\n1,0.75,,\n"},
        {"digits that read back as the same double, down to the smallest subnormal", digits,
         "n,x,x_offset,distance\n0,0.1,,\n1,0.30000000000000004,,\n2,1e-300,,\n3,5e-324,,\n"
         "4,-0,,\n"},
        {"infinities as such, any NaN as nan", ran_away,
         "n,x,x_offset,distance\n0,2,1.75,0.25\n1,-4,-inf,inf\n2,-inf,-inf,nan\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(time_series_table(c.series), c.table) << c.what;
    }
    EXPECT_EQ(time_series_table_header(), "n,x,x_offset,distance\n");
}

// Band k of B over 0 .. top holds the v with top k / B <= v < top (k + 1) / B, the top band
// also top itself: counted here with exact rationals against the values' exact bits.
std::vector<std::int64_t> exact_histogram(const std::vector<double>& values, double top,
                                          int bands) {
    std::vector<std::int64_t> counts(static_cast<std::size_t>(bands), 0);
    const mpq_class exact_top = reference::exact(top);
    for (const double value : values) {
        if (!std::isfinite(value) || value < 0 || value > top) {
            continue;
        }
        const mpq_class scaled = reference::exact(value) * bands / exact_top;
        const mpz_class whole = scaled.get_num() / scaled.get_den();  // the floor: not negative
        const long band = std::min<long>(whole.get_si(), bands - 1);
        ++counts[static_cast<std::size_t>(bands - 1 - band)];
    }
    return counts;
}

TEST(TimeSeriesHistogram, CountsTheValuesInEachBand) {
    EXPECT_EQ(value_histogram({0, 0.5, 0.5, 1}, 1, 2), (std::vector<std::int64_t>{3, 1}));
    // Outside the range, and not finite: not counted.
    EXPECT_EQ(value_histogram({-0.25, 1.5, minus_infinity, std::nan(""), 0.75}, 1, 4),
              (std::vector<std::int64_t>{1, 0, 0, 0}));
    // A 2-cycle: two spikes holding every value after the approach.
    const TimeSeries cycle = series_for(460, 50, 10'000);
    const std::vector<std::int64_t> spikes = value_histogram(cycle.values, 1.5, 300);
    std::vector<std::int64_t> sorted = spikes;
    std::sort(sorted.rbegin(), sorted.rend());
    EXPECT_GT(sorted[0] + sorted[1], 9'900);
    // Chaos, against the exact bands.
    for (const int bands : {1, 7, 37, 500}) {
        const TimeSeries chaos = series_for(600, 13, 20'000);
        EXPECT_EQ(value_histogram(chaos.values, 1.5, bands),
                  exact_histogram(chaos.values, 1.5, bands))
            << bands << " bands";
    }
    EXPECT_THROW(value_histogram({1}, 0, 3), std::invalid_argument);
    EXPECT_THROW(value_histogram({1}, 1, 0), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
