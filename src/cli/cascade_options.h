#pragma once
// The cascade's settings as typed on the command line, read into a request.

#include <QString>
#include <optional>

#include "cascade/cascade.h"

namespace cobweb {

struct CascadeRequest {
    int depth = cascade_depth_default;
    QString table_path;  // empty: the readable table on standard output; "-": the CSV there
};

// Reads --depth's text into `request`, or returns why it is refused, naming the option and the
// text: plain digits (leading zeros allowed) from cascade_depth_min to cascade_depth_max.
// Example: "14" gives depth 14; "15" gives "--depth 15 is out of range: 1 to 14"; "1e1" gives
// "--depth 1e1 is not a whole number".
std::optional<QString> read_cascade_depth(const QString& text, CascadeRequest& request);

}  // namespace cobweb
