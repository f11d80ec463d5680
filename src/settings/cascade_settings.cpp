/*
 * Reads the cascade's depth through the shared bounded-count reader; settings changes only once
 * the text has passed, so a refusal keeps the earlier depth.
 */
#include "settings/cascade_settings.h"

#include "settings/option_value.h"

namespace cobweb {

std::optional<std::string> read_cascade_depth(std::string_view text, CascadeSettings& settings) {
    std::int64_t depth = 0;
    if (std::optional<std::string> error =
            read_bounded_count("--depth", text, cascade_depth_min, cascade_depth_max, depth)) {
        return error;
    }
    settings.depth = static_cast<int>(depth);
    return std::nullopt;
}

}  // namespace cobweb
