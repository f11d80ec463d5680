#pragma once
// The orbit diagram's settings as typed for its options, read into a request.

#include <optional>
#include <string>

#include "orbit/diagram.h"

namespace cobweb {

struct OrbitDiagramSettings {
    DiagramRequest diagram;  // rates, start, steps and the width in columns
    int height = 500;
};

// The texts given for the settings; none stands for an option not given.
struct OrbitSettingTexts {
    std::optional<std::string> rates;  // "A:B"
    std::optional<std::string> start;  // "X0"
    std::optional<std::string> steps;  // "N"
    std::optional<std::string> size;   // "WxH"
};

// The bounds the options accept. Rates and start are compared as the exact decimal values
// typed, before they are rounded to doubles, so "3.0000000000000001" is above 3 although its
// double is 3. The steps' bounds are the core's, diagram_steps_min .. diagram_steps_max.
inline constexpr int orbit_rates_max = 3;
inline constexpr int orbit_start_max = 2;
inline constexpr int orbit_size_min = 16;
inline constexpr int orbit_size_max = 8000;

// Reads the given settings into `settings`, keeping its defaults for those not given, and
// returns why a text is refused, naming the option and the text. Rates and start become the
// doubles nearest to the decimals typed. The rates must also give as many distinct doubles as
// there are columns. Example: rates "0.5:1.5" gives rate_low 0.5 and rate_high 1.5; "2:1"
// gives "--rates 2:1 needs A < B".
std::optional<std::string> read_orbit_settings(const OrbitSettingTexts& texts,
                                               OrbitDiagramSettings& settings);

}  // namespace cobweb
