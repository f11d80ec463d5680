#include "time_series_window/second_start.h"

#include <array>
#include <cmath>
#include <limits>

#include "time_series/step_text.h"
#include "time_series/time_series_limits.h"

namespace cobweb {
namespace {

constexpr int first_exponent = -3;
constexpr int last_exponent = -15;
constexpr int decimal_choices = first_exponent - last_exponent + 1;

// The doubles nearest 10^-3 … 10^-15: the compiler reads each literal correctly rounded, as
// the command line reads the same decimal.
constexpr std::array<double, decimal_choices> powers_of_ten = {
    1e-3, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8, 1e-9, 1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15};

}  // namespace

int second_start_choice_count() {
    return decimal_choices + 2;
}

SecondStartChoice second_start_choice(int index) {
    if (index <= 0) {
        return {};
    }
    if (index > decimal_choices) {
        return {SecondStartKind::next_double, 0};
    }
    return {SecondStartKind::decimal, first_exponent - (index - 1)};
}

QString second_start_name(const SecondStartChoice& choice) {
    switch (choice.kind) {
        case SecondStartKind::none:
            return QStringLiteral("None");
        case SecondStartKind::decimal:
            return QStringLiteral("x0 + 1e%1").arg(choice.exponent);
        case SecondStartKind::next_double:
            return QStringLiteral("The next double above x0");
    }
    return {};
}

double second_start_offset(const SecondStartChoice& choice, double x0) {
    switch (choice.kind) {
        case SecondStartKind::none:
            break;
        case SecondStartKind::decimal:
            return powers_of_ten[static_cast<std::size_t>(first_exponent - choice.exponent)];
        case SecondStartKind::next_double:
            // Two neighbouring doubles differ by a double, so the difference is exact and the
            // core's sum x0 + D gives the neighbour back.
            return std::nextafter(x0, std::numeric_limits<double>::infinity()) - x0;
    }
    return 0;
}

std::optional<QString> second_start_refusal(double x0, double offset) {
    const double second = x0 + offset;
    if (offset == 0 || (second >= 0 && second <= time_series_start_max)) {
        return std::nullopt;
    }
    return QStringLiteral("The second start x0 + D = %1 lies outside 0 to %2: none is drawn.")
        .arg(QString::fromStdString(shortest_text(second, {})))
        .arg(time_series_start_max);
}

}  // namespace cobweb
