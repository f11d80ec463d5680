#pragma once
// The option --iterate K: which iterate curve f^K the picture shows over the graph.

#include <optional>
#include <string>
#include <string_view>

namespace cobweb {

struct IterateOption {
    std::optional<int> iterations;  // read when the text is good
    std::string error;              // why it was refused otherwise
};

// Reads K as plain digits within iterate_curve_min..iterate_curve_max (model/iterate_curve.h).
// Example: "3" gives 3; "9" gives "--iterate 9 is out of range: 2 to 8"; "2.0" gives
// "--iterate 2.0 is not a whole number".
IterateOption read_iterate_option(std::string_view text);

}  // namespace cobweb
