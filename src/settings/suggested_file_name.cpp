/*
 * Builds file names by handing a list of letter and value pairs to one joining function. Bar
 * positions become text through their bar's scale, while doubles become round-trip text. The
 * functions only compose strings: they neither touch a file nor look whether a name is already
 * taken.
 */
#include "settings/suggested_file_name.h"

#include <string_view>
#include <vector>

#include "model/bar_scale.h"
#include "settings/bar_value.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

// One setting in a name: its letter (or word) and its value as text.
struct NamePart {
    // A view, not a copy: the letters used here are string literals, which outlive any name being
    // built. The value is an owned string because it is made on the spot.
    std::string_view letter;
    std::string value;
};

// The one way a name is built: "cobweb" with {"w", "2.900"}, {"x", "0.50"} and "png" gives
// "cobweb-w2.900-x0.50.png".
std::string file_name(std::string_view holds, const std::vector<NamePart>& parts,
                      std::string_view extension) {
    std::string name(holds);
    for (const NamePart& part : parts) {
        // Nothing is put between letter and value, so a word that needs a hyphen there brings its
        // own: "depth-" with "14" gives "-depth-14".
        name.append("-").append(part.letter).append(part.value);
    }
    return name.append(".").append(extension);
}

std::string plot_name(int rate_position, int start_position, std::string_view extension) {
    return file_name("cobweb",
                     {{"w", bar_value_text(rate_bar_scale, rate_position)},
                      {"x", bar_value_text(start_bar_scale, start_position)}},
                     extension);
}

}  // namespace

std::string suggested_picture_name(int rate_position, int start_position) {
    return plot_name(rate_position, start_position, "png");
}

std::string suggested_history_name(int rate_position, int start_position) {
    return plot_name(rate_position, start_position, "txt");
}

std::string suggested_diagram_name(double rate_low, double rate_high, int start_position,
                                   const std::string& extension) {
    // Both rates go into one part, so the letter appears once: 0 and 3 give "-w0-3".
    return file_name("orbit-diagram",
                     {{"w", round_trip_text(rate_low) + "-" + round_trip_text(rate_high)},
                      {"x", bar_value_text(start_bar_scale, start_position)}},
                     extension);
}

std::string suggested_series_name(const TimeSeriesRequest& request, const std::string& extension) {
    std::vector<NamePart> parts = {{"w", round_trip_text(request.rate)},
                                   {"x", round_trip_text(request.start)},
                                   {"n", std::to_string(request.steps)}};
    // A negative zero compares equal to 0, so it adds no part either.
    if (request.offset != 0) {
        parts.push_back({"d", round_trip_text(request.offset)});
    }
    return file_name("time-series", parts, extension);
}

std::string suggested_cascade_table_name(int depth) {
    return file_name("cascade", {{"depth-", std::to_string(depth)}}, "csv");
}

}  // namespace cobweb
