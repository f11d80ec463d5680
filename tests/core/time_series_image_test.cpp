// The time series' picture: where steps, values and distances fall, the layout at every size, the
// curve's column spans against every line drawn one by one, and the whole picture's points,
// histogram and reference line.

#include "time_series/time_series_image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/exact_reference.h"
#include "model/plot_state.h"
#include "support/test_support.h"
#include "time_series/series_curve.h"

namespace cobweb {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// Collects positions in a set, so two canvases compare equal when the same pixels carry the
// colour, whatever order or how often they were drawn.
Pixels pixels_of(const PaletteCanvas& canvas, std::uint8_t colour) {
    Pixels found;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            if (canvas.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

TEST(TimeSeriesAxes, StepsOwnEqualBandsOfColumns) {
    // Eight columns over four steps give each step a band of two, and the step is drawn in the
    // second of them: step 0 owns columns 10 and 11 and is drawn at 11, step 3 owns 16 and 17 and
    // is drawn at 17.
    const StepColumns example({10, 0, 8, 1}, {0, 3});
    EXPECT_EQ(example.column_of(0), 11);
    EXPECT_EQ(example.column_of(3), 17);
    EXPECT_EQ(example.step_at(12), 0);  // as near to 11 as to 13
    EXPECT_EQ(example.step_at(14), 1);
    EXPECT_EQ(example.step_at(0), 0);    // clamped
    EXPECT_EQ(example.step_at(400), 3);  // clamped
    EXPECT_EQ(example.columns_per_step(), 2);
    // Where steps have columns of their own, the step at a step's column is that step; where
    // they share columns, every column names a step drawn in it.
    struct Case {
        int width;
        StepRange steps;
    };
    // The cases lie on both sides of one column a step: 800 columns for 101 steps leave room for
    // all, 100 columns for the same 101 steps are one short, and 571 columns hold about 1,750
    // steps each.
    for (const Case& c : {Case{800, {0, 100}}, Case{571, {0, 1'000'000}}, Case{16, {5, 9}},
                          Case{8000, {250, 317}}, Case{100, {0, 100}}}) {
        const StepColumns columns({3, 0, c.width, 1}, c.steps);
        const bool own_columns = c.width >= c.steps.last - c.steps.first + 1;
        int previous = 2;
        // With columns of their own, every step is tried, since each must be found again from its
        // column. Otherwise a stride of 997 keeps the million-step case to about a thousand
        // checks.
        for (std::int64_t n = c.steps.first; n <= c.steps.last; n += own_columns ? 1 : 997) {
            const int column = columns.column_of(n);
            // Not a strict comparison: steps that share a column give the same column again, but a
            // later step may never lie further left.
            ASSERT_GE(column, previous) << n;
            ASSERT_LE(column, 3 + c.width - 1) << n;
            if (own_columns) {
                ASSERT_EQ(columns.step_at(column), n) << c.width << " columns, n = " << n;
            }
            previous = column;
        }
        // Several steps map to one column here, so going from step to column and back cannot
        // return the same step. The trip from column to step and back must still end where it
        // began.
        if (!own_columns) {
            for (int x = columns.column_of(c.steps.first); x <= columns.column_of(c.steps.last);
                 ++x) {
                ASSERT_EQ(columns.column_of(columns.step_at(x)), x) << c.width << ", " << x;
            }
        }
    }
}

// The axis ends at the next quarter strictly above the largest value: 4/3 gives 1.5, and 1.25, a
// quarter itself, gives 1.5 as well, so the highest point never lies on the edge. Negative values
// and -inf do not move it.
TEST(TimeSeriesAxes, RangesOfValuesAndDistances) {
    EXPECT_EQ(value_axis_top({0.5, 4.0 / 3.0}), 1.5);
    EXPECT_EQ(value_axis_top({0.2, 1.0}), 1.25);
    EXPECT_EQ(value_axis_top({2.0, -4.0, -std::numeric_limits<double>::infinity()}), 2.25);
    EXPECT_EQ(value_axis_top({1.25}), 1.5);  // above every value
    EXPECT_EQ(log10_of(1000), 3);
    EXPECT_EQ(log10_of(1), 0);
    // Against the x87's logarithm, whose error is far below a double's last place.
    for (const double value : {0.5, 1e-12, 7.0, 0x1p-1074, 1.7e308}) {
        EXPECT_EQ(log10_of(value), static_cast<double>(std::log10(static_cast<long double>(value))))
            << value;
    }
    // The limits are whole powers of ten. The smallest distance, 1e-12, would need only -12, yet
    // the axis reaches down to -16; 0.8 puts the upper end at 0. The zero and the NaN have no
    // logarithm to show and are passed over.
    const DistanceAxis typical = distance_axis({1e-12, 0.8, 0, std::nan("")});
    EXPECT_EQ(typical.low, -16);
    EXPECT_EQ(typical.high, 0);
    // Distances outside the usual range widen the axis to the next whole power: log10 of 3e-20 is
    // about -19.5, which gives -20, and log10 of 12 is about 1.08, which gives 2. Infinity does
    // not count.
    const DistanceAxis wide = distance_axis({3e-20, 12, std::numeric_limits<double>::infinity()});
    EXPECT_EQ(wide.low, -20);
    EXPECT_EQ(wide.high, 2);
}

TEST(TimeSeriesLayout, PartsForEverySize) {
    const TimeSeriesLayout example = time_series_layout(800, 500, true);
    EXPECT_EQ(example.text_scale, 1);
    // The three parts line up: the strip has the series' left edge and width, so a step falls in
    // the same column in both, and the histogram has its top and height, so a value's band lies
    // level with its row.
    EXPECT_EQ(example.series, (PixelRect{48, 18, 588, 326}));
    ASSERT_TRUE(example.distance_strip);
    EXPECT_EQ(*example.distance_strip, (PixelRect{48, 355, 588, 128}));
    ASSERT_TRUE(example.histogram);
    EXPECT_EQ(*example.histogram, (PixelRect{647, 18, 135, 326}));
    // Text needs at least 240 columns and 160 rows; one pixel less in either direction turns it
    // off, which a scale of 0 stands for.
    EXPECT_EQ(time_series_layout(239, 500, true).text_scale, 0);
    EXPECT_EQ(time_series_layout(240, 159, true).text_scale, 0);
    EXPECT_EQ(time_series_layout(1000, 1000, false).text_scale, 2);
    EXPECT_FALSE(time_series_layout(800, 500, false).distance_strip);
    // At the smallest size only the series is left, and it takes everything inside a frame one
    // pixel wide: 16 - 2 = 14 each way.
    const TimeSeriesLayout tiny = time_series_layout(16, 16, true);
    EXPECT_EQ(tiny.series, (PixelRect{1, 1, 14, 14}));
    EXPECT_FALSE(tiny.histogram);
    EXPECT_FALSE(tiny.distance_strip);
    // Every part and its frame lie inside the picture, and no two parts overlap.
    for (const int width : {16, 17, 63, 100, 239, 240, 499, 800, 1999, 8000}) {
        for (const int height : {16, 40, 159, 160, 500, 3001, 8000}) {
            const TimeSeriesLayout layout = time_series_layout(width, height, true);
            std::vector<PixelRect> parts{layout.series};
            for (const auto& part : {layout.distance_strip, layout.histogram}) {
                if (part) {
                    parts.push_back(*part);
                }
            }
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const PixelRect& a = parts[i];
                // A part's frame is drawn in the pixels just outside its rectangle, so there must
                // be one more pixel on each side within the picture.
                EXPECT_TRUE(a.width >= 1 && a.height >= 1 && a.left >= 1 && a.top >= 1 &&
                            a.right() + 1 < width && a.bottom() + 1 < height)
                    << width << " x " << height << ", part " << i;
                for (std::size_t j = i + 1; j < parts.size(); ++j) {
                    const PixelRect& b = parts[j];
                    // Measured between frames rather than areas: a.right() + 1 is the frame column
                    // of a and b.left - 1 that of b. In the 800 x 500 example the series' frame
                    // ends at 636 and the histogram's begins at 646.
                    const bool apart = a.right() + 1 < b.left - 1 || b.right() + 1 < a.left - 1 ||
                                       a.bottom() + 1 < b.top - 1 || b.bottom() + 1 < a.top - 1;
                    EXPECT_TRUE(apart) << width << " x " << height << ", parts " << i << ", " << j;
                }
            }
        }
    }
}

// The curve drawn the plain way: every line between two neighbouring points, and every point.
void draw_every_line(PaletteCanvas& canvas, const std::vector<double>& values,
                     const StepColumns& columns, const CurveStyle& style) {
    for (std::int64_t n = columns.steps().first; n <= columns.steps().last; ++n) {
        const double value = values[static_cast<std::size_t>(n)];
        // A value that is not shown leaves a gap: it gets no point, and no line runs to or from
        // it.
        if (!style.shown(value)) {
            continue;
        }
        const int column = columns.column_of(n);
        const int row = style.row_of(value);
        // The point is set on its own because a value between two gaps has no line that would draw
        // it.
        canvas.set(column, row, style.colour);
        // The last step shown has no next point within the range, even if the series goes on. NaN
        // stands in for it, which relies on the style not showing NaN.
        const double next =
            n < columns.steps().last ? values[static_cast<std::size_t>(n + 1)] : std::nan("");
        if (style.shown(next)) {
            canvas.line(column, row, columns.column_of(n + 1), style.row_of(next), style.colour);
        }
    }
}

// Compares the fast drawing by column spans with draw_every_line on the same random values. The
// seed is part of the failure message, so that a failing curve can be drawn again.
TEST(SeriesCurve, ColumnSpansAreEveryLineDrawn) {
    const std::uint64_t seed = testing::test_seed("series curve");
    std::mt19937_64 random(seed);
    // The range goes past both ends of the axis 0 .. 1.5, so rows of values that lie off the axis
    // are compared too.
    std::uniform_real_distribution<double> value(-0.1, 1.6);
    std::bernoulli_distribution gap(0.02);
    struct Case {
        const char* what;
        std::int64_t steps;
        StepRange shown;
    };
    const Case cases[] = {
        {"fifty steps a column", 5000, {0, 4999}},
        {"about one step a column", 90, {0, 89}},
        {"a few columns a step (no marks)", 30, {0, 29}},
        {"zoomed into the middle", 5000, {1234, 1900}},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (std::int64_t n = 0; n < c.steps; ++n) {
            values.push_back(gap(random) ? std::nan("") : value(random));
        }
        const PixelRect area{5, 4, 100, 60};
        const ValueRows rows(area, 1.5);
        const StepColumns columns(area, c.shown);
        // From five columns a step on, the steps get marks, which draw_every_line does not draw.
        // The widest case here, 30 steps over 100 columns, has three columns a step.
        ASSERT_LT(columns.columns_per_step(), 5) << c.what;
        const CurveStyle style{[](double v) { return !std::isnan(v); },
                               [&rows](double v) { return rows.row_of(v); }, 1};
        // The canvas is larger than the area, which covers columns 5 to 104 and rows 4 to 63, so a
        // pixel drawn outside the area would show up in the comparison.
        PaletteCanvas fast(110, 70, 0);
        PaletteCanvas plain(110, 70, 0);
        draw_series_curve(fast, values, columns, style);
        draw_every_line(plain, values, columns, style);
        EXPECT_EQ(pixels_of(fast, 1), pixels_of(plain, 1)) << c.what << ", seed " << seed;
    }
}

// The image row of value v over 0 .. top in `area`, with exact rationals: band floor(v h / top)
// from the bottom, the top value in the top band.
int exact_row(double value, double top, const PixelRect& area) {
    // Needs a value that is not negative, because the division below cuts toward zero and is a
    // floor only then. With top 1.5 and height 326, the value 0.75 scales to 163 and lies 163 rows
    // above the bottom row.
    const mpq_class scaled = reference::exact(value) * area.height / reference::exact(top);
    const mpz_class whole = scaled.get_num() / scaled.get_den();
    // The top value itself scales to the full height, one band too many, and is put into the
    // topmost band.
    const long band = std::min<long>(whole.get_si(), area.height - 1);
    return area.bottom() - static_cast<int>(band);
}

TEST(TimeSeriesPicture, EachPointAtItsValuesRow) {
    // An offset of 1/64 adds to 0.5 without rounding, and it is large enough for the two orbits to
    // part visibly within the 12 steps.
    const TimeSeries series = compute_time_series({rate_from_position(580), 0.5, 12, 1.0 / 64});
    const TimeSeriesPicture picture =
        render_time_series(series, all_steps(series), 800, 500, NumberFormat{});
    ASSERT_EQ(picture.image.width, 800);
    ASSERT_EQ(picture.image.height, 500);
    ASSERT_EQ(picture.image.pixels.size(), 800U * 500U);
    // The pixels are indices into the palette, so each must name an existing colour.
    for (const std::uint8_t pixel : picture.image.pixels) {
        ASSERT_LT(pixel, ts_colour_count);
    }
    const PixelRect& area = picture.layout.series;
    const StepColumns columns(area, picture.steps);
    ASSERT_GE(columns.columns_per_step(), 5);
    const auto pixel = [&picture](int x, int y) {
        return picture.image
            .pixels[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)];
    };
    for (std::int64_t n = 0; n <= 12; ++n) {
        const std::size_t i = static_cast<std::size_t>(n);
        const int column = columns.column_of(n);
        const int row = exact_row(series.values[i], picture.value_top, area);
        // Holds at every step because the first orbit is drawn over the second, even where both
        // points fall on the same pixel.
        EXPECT_EQ(pixel(column, row), ts_first_orbit) << "n = " << n;
        // The second orbit shows where it is not under the first.
        const int second_row = exact_row(series.offset_values[i], picture.value_top, area);
        // Within two rows the first orbit's own drawing may cover the second orbit's point, so its
        // colour is expected only further away.
        if (std::abs(second_row - row) > 2) {
            EXPECT_EQ(pixel(column, second_row), ts_second_orbit) << "n = " << n;
        }
    }
    // The histogram's longest bar spans its area in the row of the most visited band.
    ASSERT_TRUE(picture.layout.histogram);
    const PixelRect& histogram = *picture.layout.histogram;
    // The bars grow from the left edge, so a bar's length is the unbroken run of its colour from
    // there. Bars are scaled to the largest count, and at least one must therefore fill the width.
    int longest = 0;
    for (int y = histogram.top; y <= histogram.bottom(); ++y) {
        int length = 0;
        while (length < histogram.width && pixel(histogram.left + length, y) == ts_histogram) {
            ++length;
        }
        longest = std::max(longest, length);
    }
    EXPECT_EQ(longest, histogram.width);
}

TEST(TimeSeriesPicture, TheReferenceLineStartsAtTheFirstDistance) {
    // x0 = 1 is the fixed point at w = 0.5, where the exponent is ln 0.5 exactly; the second
    // start 0.5 lies 0.5 away.
    const TimeSeries series = compute_time_series({0.5, 1, 100, -0.5});
    const std::optional<ReferenceLine> line = reference_line(series);
    ASSERT_TRUE(line);
    // Start and slope are the same number here: the first distance is 0.5, and the slope is the
    // exponent in powers of ten a step, ln 0.5 / ln 10 = log10 0.5, about -0.301.
    const double log10_half = static_cast<double>(std::log10(0.5L));
    EXPECT_EQ(line->start, log10_half);
    EXPECT_NEAR(line->slope, log10_half, 1e-16);
    const TimeSeriesPicture picture =
        render_time_series(series, all_steps(series), 800, 500, NumberFormat{});
    ASSERT_TRUE(picture.layout.distance_strip);
    const PixelRect& strip = *picture.layout.distance_strip;
    // Zoomed in from step 10, the line starts at the first step shown, where the distance
    // curve (drawn over it) lies well above it, since the orbit from 0.5 nears 1 slowly first.
    const TimeSeriesPicture zoomed = render_time_series(series, {10, 100}, 800, 500, {});
    const DistanceRows zoomed_rows(strip, zoomed.distances);
    const StepColumns zoomed_columns(strip, zoomed.steps);
    // The line must keep its place when zoomed: at step 10 it has fallen ten slopes below its
    // start, to about -3.31, which is log10 of 0.5 to the 11th power. It does not begin anew at
    // the start value.
    const std::size_t start_pixel =
        static_cast<std::size_t>(zoomed_rows.row_of_log(line->start + 10 * line->slope)) * 800 +
        static_cast<std::size_t>(zoomed_columns.column_of(10));
    EXPECT_EQ(zoomed.image.pixels[start_pixel], ts_reference);
    // The reference colour lies in the strip and nowhere else.
    for (int y = 0; y < 500; ++y) {
        for (int x = 0; x < 800; ++x) {
            const bool in_strip =
                x >= strip.left && x <= strip.right() && y >= strip.top && y <= strip.bottom();
            // The rows above the series are left out, since the legend there may use the reference
            // colour.
            const bool legend_row = y < picture.layout.series.top;
            if (!in_strip && !legend_row) {
                ASSERT_NE(
                    picture.image
                        .pixels[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)],
                    ts_reference)
                    << x << ", " << y;
            }
        }
    }
    // None without a second start, when the first distance is 0, or with an exponent of -inf.
    EXPECT_FALSE(reference_line(compute_time_series({0.5, 1, 10, 0})));
    // 0.5 + 1e-17 rounds back to 0.5, so both orbits are the same and the first distance is 0,
    // which has no logarithm to start from.
    EXPECT_FALSE(reference_line(compute_time_series({2.9, 0.5, 10, 1e-17})));
    // At w = 1 the distance from 1 is squared at each step, so the orbit from 0.5 rounds to
    // exactly 1 within ten steps. There the factor 1 + w (1 - 2x) is 0 and the exponent -inf.
    EXPECT_FALSE(reference_line(compute_time_series({1, 0.5, 10, 0.25})));
}

TEST(TimeSeriesPicture, ZoomingKeepsTheAxisAndTheHistogram) {
    const TimeSeries series = compute_time_series({3, 0.3, 20'000, 1e-9});
    const TimeSeriesPicture whole =
        render_time_series(series, all_steps(series), 640, 400, NumberFormat{});
    const TimeSeriesPicture zoomed =
        render_time_series(series, {100, 160}, 640, 400, NumberFormat{});
    // The axis and the histogram are taken from the whole series, not from the steps shown, so the
    // same value keeps its row while zooming.
    EXPECT_EQ(zoomed.value_top, whole.value_top);
    ASSERT_TRUE(whole.layout.histogram);
    const PixelRect& histogram = *whole.layout.histogram;
    for (int y = histogram.top; y <= histogram.bottom(); ++y) {
        for (int x = histogram.left; x <= histogram.right(); ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x);
            ASSERT_EQ(zoomed.image.pixels[i], whole.image.pixels[i]) << x << ", " << y;
        }
    }
    // Without this, a picture that ignored the zoom altogether would pass the checks above.
    EXPECT_NE(zoomed.image.pixels, whole.image.pixels);
}

TEST(TimeSeriesPicture, EverySizeAndBadRequests) {
    const TimeSeries series = compute_time_series({3, 2, 100, -0.5});  // runs away at once
    // The smallest and largest sides are combined into very narrow and very flat pictures, and 241
    // x 161 lies just above the limits for text.
    for (const auto& [width, height] :
         {std::pair{16, 16}, std::pair{16, 8000}, std::pair{8000, 16}, std::pair{241, 161}}) {
        const TimeSeriesPicture picture =
            render_time_series(series, all_steps(series), width, height, NumberFormat{});
        EXPECT_EQ(picture.image.pixels.size(),
                  static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    }
    const NumberFormat format;
    EXPECT_THROW(render_time_series(series, all_steps(series), 15, 500, format),
                 std::invalid_argument);
    EXPECT_THROW(render_time_series(series, all_steps(series), 800, 8001, format),
                 std::invalid_argument);
    // This series stops at its first infinite value, so its last step comes well before the 100
    // asked for. The range is checked against the steps that exist, not against the request.
    EXPECT_THROW(render_time_series(series, {0, series.last_step() + 1}, 800, 500, format),
                 std::invalid_argument);
    // A range needs two different steps, the same rule the zoom keeps.
    EXPECT_THROW(render_time_series(series, {3, 3}, 800, 500, format), std::invalid_argument);
}

}  // namespace
}  // namespace cobweb
