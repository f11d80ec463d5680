// The time series window's pure parts: the history of zooms in n, the 17-digit and the distances'
// text, the rate's short form and r = 1 + w, and the second start's offsets, each against values
// worked out by hand or read independently.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "time_series/step_text.h"
#include "time_series_window/second_start.h"
#include "time_series_window/step_zoom.h"

namespace cobweb {
namespace {

// When clear() runs, the full view still lies behind {10, 20} in the history, so the go_back()
// that then returns false shows that the history went too, not just the current range.
TEST(StepZoom, BackReturnsThroughTheHistoryAndClearForgetsIt) {
    StepZoom zoom;
    EXPECT_FALSE(zoom.zoom_to(std::nullopt)) << "all steps is already shown";
    EXPECT_TRUE(zoom.zoom_to(StepRange{10, 20}));
    EXPECT_TRUE(zoom.zoom_to(StepRange{12, 14}));
    EXPECT_TRUE(zoom.go_back());
    EXPECT_EQ(zoom.current(), (StepRange{10, 20}));
    zoom.clear();
    EXPECT_EQ(zoom.current(), std::nullopt);
    EXPECT_FALSE(zoom.go_back());
}

// The inputs sit on the edges of the format. 0x1.5p-17 is 21 / 2^21, just above 1e-5, and its
// exact decimal has 17 significant digits; 0.5 + 2^-53 is one spacing above 0.5, so its text must
// differ from 0.5's in the last digits.
TEST(StepText, SeventeenSignificantDigitsNameTheDouble) {
    const NumberFormat comma = NumberFormat::with_separator(",");
    const struct {
        const char* why;
        double value;
        const char* text;
    } cases[] = {
        {"0.1 is not exact", 0.1, "0.10000000000000001"},
        {"an exact value keeps its zeros", 2.5, "2.5000000000000000"},
        {"zero", 0.0, "0.0000000000000000"},
        {"the next double above 0.5", 0.5 + 0x1p-53, "0.50000000000000011"},
        {"small values in the fixed form down to 1e-5", 0x1.5p-17, "0.000010013580322265625"},
        {"below 1e-5 the scientific form", 1.5e-7, "1.4999999999999999e-07"},
        {"a diverging orbit's large values", -4.0e20, "-4.0000000000000000e+20"},
        {"the end of an orbit that ran away", -std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& test : cases) {
        const std::string text = seventeen_digit_text(test.value, {});
        EXPECT_EQ(text, test.text) << test.why;
        if (std::isfinite(test.value)) {
            EXPECT_EQ(std::strtod(text.c_str(), nullptr), test.value) << test.why;
        }
    }
    // Compared as text only: strtod in the C locale would stop at the comma and read 0.
    EXPECT_EQ(seventeen_digit_text(0.1, comma), "0,10000000000000001");
}

// 0x1.5p-17 comes out fixed in the test above and scientific here. Zero is the exception to the
// form: it is a bare "0" with no exponent.
TEST(StepText, DistancesAlwaysInTheScientificForm) {
    EXPECT_EQ(distance_text(0x1.5p-17, {}), "1.0013580322265625e-05");
    EXPECT_EQ(distance_text(1.5e-7, {}), "1.4999999999999999e-07");
    EXPECT_EQ(distance_text(0.75, NumberFormat::with_separator(",")), "7,5000000000000000e-01");
    EXPECT_EQ(distance_text(0, {}), "0");
    EXPECT_EQ(distance_text(std::nan(""), {}), "nan");
}

// This also pins the order of the choices: none at 0, the powers of ten at 1 to 13, the next
// double at 14. The window's tests pick choices by these numbers.
TEST(SecondStart, OffsetsAreTheCommandLinesDoubles) {
    ASSERT_EQ(second_start_choice_count(), 15);
    EXPECT_EQ(second_start_choice(0).kind, SecondStartKind::none);
    EXPECT_EQ(second_start_offset(second_start_choice(0), 0.5), 0.0);
    for (int index = 1; index <= 13; ++index) {
        const SecondStartChoice choice = second_start_choice(index);
        const std::string decimal = "1e" + std::to_string(choice.exponent);
        EXPECT_EQ(second_start_name(choice).toStdString(), "x0 + " + decimal);
        // strtod reads the decimal correctly rounded, as the command line's --offset does.
        EXPECT_EQ(second_start_offset(choice, 0.5), std::strtod(decimal.c_str(), nullptr))
            << decimal;
    }
    const SecondStartChoice next = second_start_choice(14);
    ASSERT_EQ(next.kind, SecondStartKind::next_double);
    // The offset has to change with x0 because the spacing of doubles does: 2^-53 at 0.5, 2^-52 at
    // 1.0, the smallest subnormal at 0. The 3.0 only gives nextafter its upward direction.
    for (const double x0 : {0.0, 0.01, 0.5, 1.0, 1.99}) {
        const double offset = second_start_offset(next, x0);
        EXPECT_EQ(x0 + offset, std::nextafter(x0, 3.0)) << x0;
        EXPECT_GT(offset, 0.0) << x0;
    }
}

TEST(SecondStart, OneThatLeavesTheStartBarsRangeIsRefused) {
    EXPECT_EQ(second_start_refusal(1.5, 1e-3), std::nullopt);
    EXPECT_EQ(second_start_refusal(2.0, 0.0), std::nullopt) << "no second start";
    ASSERT_NE(second_start_refusal(2.0, 1e-3), std::nullopt);
    EXPECT_TRUE(second_start_refusal(2.0, 1e-3)->contains(QStringLiteral("2.001")));
    // The least step above 2 is 2^-51, about 4.4e-16. Refusing even that shows the bound has no
    // tolerance, while 2 itself is inside.
    EXPECT_NE(second_start_refusal(2.0, std::nextafter(2.0, 3.0) - 2.0), std::nullopt);
}

}  // namespace
}  // namespace cobweb
