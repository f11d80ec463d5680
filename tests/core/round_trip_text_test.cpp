// The shortest round-trip text of a double and the six-decimal form of the tables: grouped by
// rule, tricky values from their bits, and against the standard library's own conversion on
// millions of seeded random doubles where the library has one.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#if __has_include(<charconv>)
#include <charconv>
#endif

#include "core/full_precision.h"
#include "numeric/bit_cast.h"
#include "support/test_support.h"
#include "text/fixed_decimals.h"
#include "text/round_trip_text.h"
#include "text/shortest_digits.h"

// The standard library's shortest conversion of double is the reference where it exists; the
// WebAssembly build's library has none, and there the tables alone run.
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && __GNUC__ >= 11)
#define COBWEB_HAS_DOUBLE_TO_CHARS 1
#else
#define COBWEB_HAS_DOUBLE_TO_CHARS 0
#endif

namespace cobweb {
namespace {

using testing::full_precision;

double from_bits(std::uint64_t bits) {
    return cobweb::bit_cast<double>(bits);
}

struct TextCase {
    const char* why;
    std::uint64_t bits;
    const char* expected;
};

void expect_texts(const TextCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const double value = from_bits(cases[i].bits);
        EXPECT_EQ(round_trip_text(value), cases[i].expected)
            << cases[i].why << ": " << full_precision(value);
    }
}

TEST(RoundTripText, TheOtherNeighbourWhenTheNearestFallsOutside) {
    // Powers of two: the interval of decimals that read back is half as wide below the value,
    // so the correctly rounded 16-digit decimal lies just outside it, and the next one up, a
    // little further away, is the shortest that reads back.
    const TextCase cases[] = {
        {"2^-1017", 0x0060000000000000, "7.120236347223045e-307"},
        {"2^-1007", 0x0100000000000000, "7.291122019556398e-304"},
        {"2^-791", 0x0E80000000000000, "7.678447687145631e-239"},
        {"2^-24, exactly between two 16-digit decimals, the lower outside", 0x3E70000000000000,
         "5.960464477539063e-08"},
    };
    expect_texts(cases, std::size(cases));
}

TEST(RoundTripText, WholeNumbersPrintExactlyInTheFixedForm) {
    const TextCase cases[] = {
        {"2^60: the shortest digits padded with zeros would read 1152921504606847000",
         0x43B0000000000000, "1152921504606846976"},
        {"2^53 + 2, all 16 digits", 0x4340000000000001, "9007199254740994"},
        {"1e20 has 21 digits, and the exponent form is shorter", 0x4415AF1D78B58C40, "1e+20"},
        {"the double nearest 1e23 lies below it, and 1e+23 reads back", 0x44B52D02C7E14AF6,
         "1e+23"},
        {"one", 0x3FF0000000000000, "1"},
    };
    expect_texts(cases, std::size(cases));
}

TEST(RoundTripText, FixedOrExponentFormWhicheverIsShorter) {
    const TextCase cases[] = {
        {"0.1 + 0.2", 0x3FD3333333333334, "0.30000000000000004"},
        {"0.0001: 1e-04 is one character shorter", 0x3F1A36E2EB1C432D, "1e-04"},
        {"1e-05", 0x3EE4F8B588E368F1, "1e-05"},
        {"1e-07", 0x3E7AD7F29ABCAF48, "1e-07"},
        {"just below 100", 0x4058FFFFFFFFFFFF, "99.99999999999999"},
        {"three-digit exponent", 0x7FEFFFFFFFFFFFFF, "1.7976931348623157e+308"},
    };
    expect_texts(cases, std::size(cases));
}

TEST(RoundTripText, EndsOfTheRangeZeroesAndSpecials) {
    const TextCase cases[] = {
        {"the smallest subnormal", 0x0000000000000001, "5e-324"},
        {"the largest subnormal", 0x000FFFFFFFFFFFFF, "2.225073858507201e-308"},
        {"the smallest normal", 0x0010000000000000, "2.2250738585072014e-308"},
        {"negative zero keeps its sign", 0x8000000000000000, "-0"},
        {"zero", 0x0000000000000000, "0"},
        {"minus the smallest subnormal", 0x8000000000000001, "-5e-324"},
        {"infinity", 0x7FF0000000000000, "inf"},
        {"minus infinity", 0xFFF0000000000000, "-inf"},
        {"a quiet NaN", 0x7FF8000000000000, "nan"},
    };
    expect_texts(cases, std::size(cases));
}

TEST(RoundTripText, ShortestDigitsOfTheHeaderExamples) {
    const DecimalDigits sum = shortest_digits(0.1 + 0.2);
    EXPECT_EQ(sum.digits, "30000000000000004");
    EXPECT_EQ(sum.exponent, 0);
    const DecimalDigits tiny = shortest_digits(from_bits(1));
    EXPECT_EQ(tiny.digits, "5");
    EXPECT_EQ(tiny.exponent, -323);
    EXPECT_TRUE(shortest_digits(-0.0).negative);
    EXPECT_TRUE(shortest_digits(-0.0).is_zero());
}

// The desktop's Qt sets the process' locale from the environment, and a German one writes
// "0,1" with the C library: the texts must not change with it.
TEST(RoundTripText, TheLocalesSeparatorChangesNothing) {
    const char* const comma_locales[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"};
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    bool switched = false;
    for (const char* name : comma_locales) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            switched = true;
            break;
        }
    }
    if (!switched) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    const std::string shortest = round_trip_text(0.1 + 0.2);
    const std::string six = fixed_decimals(-2.5, 6);
    const std::string integer = round_trip_text(0x1p60);
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(shortest, "0.30000000000000004");
    EXPECT_EQ(six, "-2.500000");
    EXPECT_EQ(integer, "1152921504606846976");
}

TEST(FixedDecimals, RoundsTheExactBinaryValue) {
    struct Case {
        const char* why;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {"0.1 is a little above one tenth", 0.1, "0.100000"},
        {"2.5e-7 is a little below the half of the last place", 2.5e-7, "0.000000"},
        {"1.5e-6 rounds up", 1.5e-6, "0.000002"},
        {"2.0000005 lies above the half", 2.0000005, "2.000001"},
        {"0.1234565 lies below the half", 0.1234565, "0.123456"},
        {"a negative value that rounds to zero keeps its sign", -1e-7, "-0.000000"},
        {"negative zero", -0.0, "-0.000000"},
        {"a whole number", -1.0, "-1.000000"},
        {"all 21 integer digits", 1e20, "100000000000000000000.000000"},
        {"minus infinity", -std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fixed_decimals(c.value, 6), c.expected)
            << c.why << ": " << full_precision(c.value);
    }
    EXPECT_EQ(fixed_decimals(2.5, 0), "2") << "halves to even with no decimals";
}

#if COBWEB_HAS_DOUBLE_TO_CHARS
// The double nearest a decimal of 1 to 17 digits times 10^-30 .. 10^29, as a table's rates
// and bar values are: short digits, read back at every length, on both sides of the
// exponents whose powers of ten are exact doubles.
double short_decimal(std::uint64_t bits) {
    const int digit_count = 1 + static_cast<int>(bits % 17);
    const int exponent = static_cast<int>((bits >> 5) % 60) - 30;
    std::uint64_t digits = (bits >> 11) % 100'000'000'000'000'000;
    for (int i = digit_count; i < 17; ++i) {
        digits /= 10;
    }
    const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

// Doubles of four kinds: any bit pattern (every binade, subnormals, specials), values of the
// program's range 0 .. 4 with all 53 bits, whole numbers of every size up to 2^64, and short
// decimals.
double random_double(std::mt19937_64& random, std::uint64_t index) {
    const std::uint64_t bits = random();
    switch (index % 4) {
        case 0:
            return from_bits(bits);
        case 1:
            return std::ldexp(static_cast<double>(bits >> 11), -51);
        case 2:
            return static_cast<double>(bits >> (bits % 64));
        default:
            return short_decimal(bits);
    }
}

std::string library_shortest(double value) {
    char text[64];
    const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string library_six_decimals(double value) {
    char text[400];
    const std::to_chars_result result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return std::string(text, result.ptr);
}

// Slow builds (sanitizers, emulation) compare a sample.
#if defined(COBWEB_FINGERPRINT_SAMPLE_ONLY)
constexpr std::uint64_t random_count = 100'000;
#else
constexpr std::uint64_t random_count = 2'000'000;
#endif

TEST(RoundTripText, EqualsTheLibrarysShortestOnRandomDoubles) {
    std::mt19937_64 random(testing::test_seed("RoundTripText random doubles"));
    int failures = 0;
    for (std::uint64_t i = 0; i < random_count && failures < 10; ++i) {
        const double value = random_double(random, i);
        if (std::isnan(value)) {
            continue;  // the sign of a NaN's text is the library's choice
        }
        const std::string expected = library_shortest(value);
        const std::string text = round_trip_text(value);
        if (text != expected) {
            ADD_FAILURE() << full_precision(value) << ": " << text << ", the library " << expected;
            ++failures;
        }
    }
}

TEST(FixedDecimals, EqualsTheLibrarysFixedFormOnRandomDoubles) {
    std::mt19937_64 random(testing::test_seed("FixedDecimals random doubles"));
    int failures = 0;
    for (std::uint64_t i = 0; i < random_count / 10 && failures < 10; ++i) {
        const double value = random_double(random, i);
        if (std::isnan(value)) {
            continue;
        }
        const std::string expected = library_six_decimals(value);
        const std::string text = fixed_decimals(value, 6);
        if (text != expected) {
            ADD_FAILURE() << full_precision(value) << ": " << text << ", the library " << expected;
            ++failures;
        }
    }
}
#endif

}  // namespace
}  // namespace cobweb
