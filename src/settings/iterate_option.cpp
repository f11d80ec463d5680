/*
 * Reads the iteration count through the shared bounded-count reader and returns either the number
 * or the error, with the other left empty.
 */
#include "settings/iterate_option.h"

#include "model/iterate_curve.h"
#include "settings/option_value.h"

namespace cobweb {

IterateOption read_iterate_option(std::string_view text) {
    std::int64_t iterations = 0;
    if (std::optional<std::string> error = read_bounded_count("--iterate", text, iterate_curve_min,
                                                              iterate_curve_max, iterations)) {
        return {std::nullopt, std::move(*error)};
    }
    return {static_cast<int>(iterations), {}};
}

}  // namespace cobweb
