#include "web_binding/file_names.h"

#include <cstdint>

#include "model/bar_scale.h"
#include "settings/suggested_file_name.h"

namespace cobweb::web {

std::string plot_file_name(int rate_position, int start_position, const std::string& extension) {
    return extension == "txt" ? suggested_history_name(rate_position, start_position)
                              : suggested_picture_name(rate_position, start_position);
}

std::string diagram_file_name(double rate_low, double rate_high, double start,
                              const std::string& extension) {
    return suggested_diagram_name(rate_low, rate_high, nearest_position(start_bar_scale, start),
                                  extension);
}

std::string series_file_name(double rate, double start, double steps, double offset,
                             const std::string& extension) {
    // JavaScript hands every number over as a double; a request's steps are whole and far
    // below 2^53, so the conversion is exact.
    const TimeSeriesRequest request{rate, start, static_cast<std::int64_t>(steps), offset};
    return suggested_series_name(request, extension);
}

std::string cascade_file_name(int depth) {
    return suggested_cascade_table_name(depth);
}

}  // namespace cobweb::web
