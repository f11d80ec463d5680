#pragma once
// The second start the window offers: none, x0 + D for D = 1e-3 … 1e-15, or the next double
// above x0. Each D is the double nearest its decimal, as the command line reads `--offset`,
// and a second start must lie where the start bar reaches, 0 .. 2, as there.

#include <QString>
#include <optional>

namespace cobweb {

// The choices in the order the window lists them.
enum class SecondStartKind { none, decimal, next_double };
struct SecondStartChoice {
    SecondStartKind kind = SecondStartKind::none;
    int exponent = 0;  // D = 10^exponent for a decimal choice: -3 .. -15

    friend bool operator==(const SecondStartChoice&, const SecondStartChoice&) = default;
};

// none, 1e-3 … 1e-15, next double: 15 choices.
int second_start_choice_count();
SecondStartChoice second_start_choice(int index);
// The name the window lists. Example: the decimal choice with exponent -12 is "x0 + 1e-12".
QString second_start_name(const SecondStartChoice& choice);

// D for `choice` at x0, or 0 for none. Example: the next double above 0.5 is 0.5 + 2^-53, so
// D is 2^-53 = 1.1102230246251565e-16.
double second_start_offset(const SecondStartChoice& choice, double x0);

// Why the second start cannot be shown, when x0 + D leaves 0 .. 2; none when it can.
// Example: x0 = 2 with D = 1e-3 puts it at 2.001.
std::optional<QString> second_start_refusal(double x0, double offset);

}  // namespace cobweb
