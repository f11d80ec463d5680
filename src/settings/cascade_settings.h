#pragma once
// The cascade's settings as typed for its options, read into a request.

#include <optional>
#include <string>
#include <string_view>

#include "cascade/cascade.h"

namespace cobweb {

struct CascadeSettings {
    int depth = cascade_depth_default;
};

// Reads --depth's text into `settings`, or returns why it is refused, naming the option and the
// text: plain digits (leading zeros allowed) from cascade_depth_min to cascade_depth_max.
// Example: "14" gives depth 14; "15" gives "--depth 15 is out of range: 1 to 14"; "1e1" gives
// "--depth 1e1 is not a whole number".
std::optional<std::string> read_cascade_depth(std::string_view text, CascadeSettings& settings);

}  // namespace cobweb
