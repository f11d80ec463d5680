// The software extended type against the x87 itself, on the operations the program performs:
// every cobweb orbit, every graph sample, the digit expansion's scaling across the whole range,
// and random operands chosen to land on rounding ties, the subnormal end and overflow.
// Every result must have the same bits. Only where long double is the x87 format.

#include "numeric/bit_cast.h"
#include "numeric/extended.h"

#if COBWEB_HAS_X87_ORACLE

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <unordered_set>

#include "core/full_precision.h"
#include "model/plot_state.h"
#include "plot/plot_geometry.h"
#include "support/test_support.h"

namespace cobweb {
namespace {

using testing::full_precision;

std::uint64_t differential_seed() {
    return testing::test_seed("extended against the x87");
}

// COBWEB_FULL_DIFFERENTIAL=1 runs every orbit and ten times the random operands; the default
// runs a sample that is quick enough for the sanitizer build.
bool full_run() {
    const char* setting = std::getenv("COBWEB_FULL_DIFFERENTIAL");
    return setting != nullptr && std::string(setting) == "1";
}

// Operations compared and differences found, over one test.
struct Tally {
    std::uint64_t operations = 0;
    std::uint64_t differences = 0;
};
Tally tally;

bool same_bits(const Extended& soft, long double hard) {
    const Extended oracle = Extended::from_native(hard);
    if (soft.is_nan() || oracle.is_nan()) {
        // The x87 answers every invalid operation with one default NaN; only "is it NaN" is
        // part of the contract.
        return soft.is_nan() && oracle.is_nan();
    }
    return soft.sign_bit() == oracle.sign_bit() &&
           soft.biased_exponent() == oracle.biased_exponent() &&
           soft.significand() == oracle.significand();
}

void record(bool same, const std::string& what) {
    ++tally.operations;
    if (!same && ++tally.differences <= 10) {
        ADD_FAILURE() << what;
    }
}

// A value computed twice, in software and on the x87; each operation compares the two.
struct Twin {
    Extended soft;
    long double hard;

    explicit Twin(double value) : soft(value), hard(value) {}
    explicit Twin(std::int64_t value) : soft(value), hard(static_cast<long double>(value)) {}
    Twin(Extended software, long double hardware) : soft(software), hard(hardware) {}
};

Twin checked(const char* operation, const Twin& a, const Twin& b, Extended soft, long double hard) {
    const bool same = same_bits(soft, hard);
    record(same, same ? std::string()
                      : full_precision(a.hard) + " " + operation + " " + full_precision(b.hard) +
                            ": software " + full_precision(soft.to_native()) + ", x87 " +
                            full_precision(hard));
    return {soft, hard};
}

Twin operator+(const Twin& a, const Twin& b) {
    return checked("+", a, b, a.soft + b.soft, a.hard + b.hard);
}
Twin operator-(const Twin& a, const Twin& b) {
    return checked("-", a, b, a.soft - b.soft, a.hard - b.hard);
}
Twin operator*(const Twin& a, const Twin& b) {
    return checked("*", a, b, a.soft * b.soft, a.hard * b.hard);
}
Twin operator/(const Twin& a, const Twin& b) {
    return checked("/", a, b, a.soft / b.soft, a.hard / b.hard);
}

double to_double(const Twin& value) {
    const double soft = value.soft.to_double();
    const auto hard = static_cast<double>(value.hard);
    const bool same =
        (std::isnan(soft) && std::isnan(hard)) ||
        cobweb::bit_cast<std::uint64_t>(soft) == cobweb::bit_cast<std::uint64_t>(hard);
    record(same, same ? std::string()
                      : "to double of " + full_precision(value.hard) + ": software " +
                            full_precision(soft) + ", x87 " + full_precision(hard));
    return soft;
}

constexpr long double two_to_63 = 9223372036854775808.0L;
constexpr long double two_to_64 = 18446744073709551616.0L;

// The x87's own integer roundings, in its default rounding mode (nearest, halves to even).
std::optional<std::int64_t> x87_int64(long double integral) {
    if (!(integral >= -two_to_63 && integral < two_to_63)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(integral);
}

template <typename Integer>
std::optional<Integer> compared(const char* what, const Twin& value, std::optional<Integer> soft,
                                std::optional<Integer> hard) {
    const bool same = soft == hard;
    record(same, same ? std::string()
                      : std::string(what) + " of " + full_precision(value.hard) + ": software " +
                            (soft ? std::to_string(*soft) : "none") + ", x87 " +
                            (hard ? std::to_string(*hard) : "none"));
    return soft;
}

std::optional<std::int64_t> round_to_int64(const Twin& value) {
    return compared(
        "round to int64", value, value.soft.round_to_int64(),
        std::isfinite(value.hard) ? x87_int64(std::nearbyint(value.hard)) : std::nullopt);
}

std::optional<std::int64_t> trunc_to_int64(const Twin& value) {
    return compared("cut to int64", value, value.soft.trunc_to_int64(),
                    std::isfinite(value.hard) ? x87_int64(std::trunc(value.hard)) : std::nullopt);
}

std::optional<std::uint64_t> round_to_uint64(const Twin& value) {
    const long double rounded = std::nearbyint(value.hard);
    std::optional<std::uint64_t> hard;
    if (rounded >= 0.0L && rounded < two_to_64) {
        hard = static_cast<std::uint64_t>(rounded);
    }
    return compared("round to uint64", value, value.soft.round_to_uint64(), hard);
}

void expect_no_differences(std::uint64_t seed) {
    std::cout << tally.operations << " operations compared\n";
    EXPECT_EQ(tally.differences, 0U)
        << "seed " << seed << ", " << tally.operations << " operations";
    tally = {};
}

// --- What the graph and the cobweb compute, step by step as the core does it.

double rate_from_position(int position) {
    return to_double(Twin(std::int64_t{position}) / Twin(std::int64_t{200}));
}

double start_from_position(int position) {
    return to_double(Twin(std::int64_t{position}) / Twin(std::int64_t{100}));
}

// All 401 samples of one rate's graph; returns the vertical scale the graph derives.
std::int32_t graph_scale(double w_value) {
    const Twin w(w_value);
    const Twin one(std::int64_t{1});
    const Twin hundred(std::int64_t{100});
    double maximum = 0.0;
    for (std::int64_t i = 0; i <= 400; ++i) {
        const Twin ei(i);
        const double sample = to_double(((one + w) - (ei * w) / hundred) * (ei / hundred));
        maximum = sample > maximum ? sample : maximum;
    }
    return static_cast<std::int32_t>(trunc_to_int64(Twin(maximum)).value_or(0)) + 1;
}

// One cobweb to its stop: a repeated point, the end of the trace, or a pixel that does not fit.
void orbit(double w_value, double start, std::int32_t scale_units) {
    const Twin w(w_value);
    const Twin one(std::int64_t{1});
    const Twin pixels_per_x_unit(plot_geometry::pixels_per_x_unit);
    const Twin pixels_per_y_unit(plot_geometry::plot_height / scale_units);
    std::unordered_set<double> visited;
    double x = start;
    for (int step = 1; step <= 1500; ++step) {
        const Twin ex(x);
        const double y = to_double(((one + w) - ex * w) * ex);
        if (!round_to_int64(Twin(x) * pixels_per_x_unit) ||
            !round_to_int64(pixels_per_y_unit * Twin(y))) {
            return;
        }
        if (!visited.insert(x).second) {
            return;
        }
        x = y;
    }
}

TEST(ExtendedAgainstX87, EveryGraphAndCobweb) {
    const std::uint64_t seed = differential_seed();
    // The sample keeps every start position and every 50th rate, the chaotic end included.
    const int rate_stride = full_run() ? 1 : 50;
    for (int rate = 0; rate <= 600; rate += rate_stride) {
        const double w = rate_from_position(rate);
        const std::int32_t scale_units = graph_scale(w);
        for (int start = 0; start <= 200; ++start) {
            orbit(w, start_from_position(start), scale_units);
        }
    }
    expect_no_differences(seed);
}

// --- Random operands.

class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : random_(seed) {}

    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    std::uint64_t bits() { return random_(); }
    bool coin() { return (random_() & 1U) != 0; }

    // A finite value from its bits, with the exponent anywhere in the format's range.
    Twin anywhere() { return from_bits(coin(), uniform(0, 32766), bits()); }

    // A value near 2^exponent whose mantissa has long runs of zeros or ones, so that sums,
    // products and quotients often fall exactly on or next to a rounding tie.
    Twin tie_prone(int exponent) {
        std::uint64_t mantissa = 0;
        switch (uniform(0, 3)) {
            case 0:  // few significant bits
                mantissa = bits() >> uniform(1, 63) << uniform(0, 62);
                break;
            case 1:  // a run of ones
                mantissa = ~std::uint64_t{0} >> uniform(0, 63) << uniform(0, 40);
                break;
            case 2:  // one bit set at the very end
                mantissa = (std::uint64_t{1} << 63) | (std::uint64_t{1} << uniform(0, 3));
                break;
            default:
                mantissa = bits();
                break;
        }
        mantissa |= std::uint64_t{1} << 63;
        return from_unbiased(coin(), exponent, mantissa);
    }

private:
    static Twin from_bits(bool negative, int biased_exponent, std::uint64_t significand) {
        const Extended soft = Extended::from_bits(negative, biased_exponent, significand);
        return {soft, soft.to_native()};
    }

    // The value mantissa * 2^(exponent - 63), made through the x87 layout (which takes care
    // of the subnormal range) and clamped to the format's finite exponents.
    static Twin from_unbiased(bool negative, int exponent, std::uint64_t mantissa) {
        const int biased = exponent + 16383;
        if (biased >= 1) {
            return from_bits(negative, std::min(biased, 32766), mantissa);
        }
        const int shift = 1 - biased;
        return from_bits(negative, 0, shift >= 64 ? 1 : mantissa >> shift);
    }

    std::mt19937_64 random_;
};

int operand_count() {
    return full_run() ? 2'000'000 : 100'000;
}

// The digit expansion scales |value| by the power of ten that brings 18 digits before the
// point, then rounds to an integer; the scale is estimated, so neighbouring powers are used too.
TEST(ExtendedAgainstX87, DigitScalingAcrossTheWholeRange) {
    const std::uint64_t seed = differential_seed();
    OperandSource source(seed);
    for (int i = 0; i < operand_count(); ++i) {
        const Twin magnitude = source.anywhere();
        const Twin value{magnitude.soft.abs(), std::fabs(magnitude.hard)};
        const int decimal_exponent =
            static_cast<int>(std::floor(value.soft.binary_exponent() * 0.30102999566398120) + 1);
        const int shift = 18 - decimal_exponent + source.uniform(-1, 1);
        const int power = std::min(std::abs(shift), Extended::max_power_of_ten);
        const Extended factor = Extended::power_of_ten(power);
        const Twin ten_to_power{factor, factor.to_native()};
        const Twin scaled = shift >= 0 ? value * ten_to_power : value / ten_to_power;
        round_to_uint64(scaled);
    }
    expect_no_differences(seed);
}

TEST(ExtendedAgainstX87, TieProneArithmetic) {
    const std::uint64_t seed = differential_seed();
    OperandSource source(seed);
    // Exponents around one, and where results reach the subnormal end or overflow.
    const int centres[] = {0, 0, -8191, 8191, -16382, 16383};
    for (int i = 0; i < operand_count(); ++i) {
        const int centre = centres[source.uniform(0, 5)];
        const int exponent =
            centre == 0 ? source.uniform(-70, 70) : centre + source.uniform(-70, 70);
        const Twin a = source.tie_prone(exponent);
        // The distance between the exponents decides how far the window shifts a sum.
        const int distance = source.coin() ? source.uniform(0, 3) : source.uniform(60, 130);
        const Twin b = source.tie_prone(exponent - distance);
        // Factors that take a product or a quotient to the subnormal end or to overflow.
        const int edge = source.coin() ? -16382 - source.uniform(0, 66) : 16383;
        const Twin to_edge = source.tie_prone(edge - exponent + source.uniform(-1, 1));
        const Twin from_edge = source.tie_prone(exponent - edge + source.uniform(-1, 1));
        static_cast<void>(a + b);
        static_cast<void>(a - b);
        static_cast<void>(b - a);
        static_cast<void>(a * b);
        static_cast<void>(a / b);
        static_cast<void>(b / a);
        static_cast<void>(a * to_edge);
        static_cast<void>(a / from_edge);
    }
    expect_no_differences(seed);
}

TEST(ExtendedAgainstX87, ConversionsAtTheEndsOfDoubleAndOfInt64) {
    const std::uint64_t seed = differential_seed();
    OperandSource source(seed);
    for (int i = 0; i < operand_count(); ++i) {
        // Double's subnormal and overflow ends, and values around one.
        const int ends[] = {-1022 - 54, -1022, 1023, 0};
        to_double(source.tie_prone(ends[source.uniform(0, 3)] + source.uniform(-3, 3)));
        to_double(source.anywhere());
        const double any_double = cobweb::bit_cast<double>(source.bits());
        to_double(Twin(any_double));
        // Around the int64 bounds, and halves.
        const Twin near_bound = source.tie_prone(source.uniform(-2, 64));
        round_to_int64(near_bound);
        trunc_to_int64(near_bound);
        round_to_uint64(near_bound);
        const auto integer = static_cast<std::int64_t>(source.bits() >> source.uniform(0, 63));
        to_double(Twin(source.coin() ? integer : -integer));
    }
    expect_no_differences(seed);
}

TEST(ExtendedAgainstX87, EveryPowerOfTenIsTheNearestValue) {
    for (int n = -Extended::max_power_of_ten; n <= Extended::max_power_of_ten; ++n) {
        const std::string text = "1e" + std::to_string(n);
        const long double nearest = std::strtold(text.c_str(), nullptr);
        const Extended power = Extended::power_of_ten(n);
        EXPECT_TRUE(same_bits(power, nearest))
            << "10^" << n << ": " << full_precision(power.to_native()) << ", strtold "
            << full_precision(nearest);
    }
}

}  // namespace
}  // namespace cobweb

#endif
