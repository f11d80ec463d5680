/*
 * Builds the shared refusal text and checks counts and sizes against their bounds. The readers
 * return nullopt on success and write their output argument only then, so a refused text leaves
 * the caller's value as it was.
 */
#include "settings/option_value.h"

#include "settings/count_text.h"

namespace cobweb {

std::string refusal(std::string_view option, std::string_view text, std::string_view why) {
    std::string message(option);
    message.append(" ").append(text).append(" ").append(why);
    return message;
}

std::optional<std::string> read_bounded_count(std::string_view option, std::string_view text,
                                              std::int64_t minimum, std::int64_t maximum,
                                              std::int64_t& count) {
    const std::int64_t value = read_count(text);
    // Tested before the range, so "-5" is called not a whole number rather than out of range.
    if (value < 0) {
        return refusal(option, text, "is not a whole number");
    }
    // Counts of ten digits or more arrive as 1000000001, so a maximum must stay below that for
    // them to be refused.
    if (value < minimum || value > maximum) {
        return refusal(
            option, text,
            "is out of range: " + std::to_string(minimum) + " to " + std::to_string(maximum));
    }
    count = value;
    return std::nullopt;
}

std::optional<std::string> read_bounded_size(std::string_view option, std::string_view text,
                                             int minimum, int maximum, PictureSize& size) {
    const std::optional<Dimensions> dimensions = read_dimensions(text);
    if (!dimensions) {
        return refusal(option, text, "is not WIDTHxHEIGHT in pixels");
    }
    // Width and height share the same bounds, and one bad side is enough: with 16 to 8000, "8x500"
    // fails on its width.
    for (const std::int64_t pixels : {dimensions->width, dimensions->height}) {
        if (pixels < minimum || pixels > maximum) {
            return refusal(option, text,
                           "is out of range: " + std::to_string(minimum) + " to " +
                               std::to_string(maximum) + " pixels each way");
        }
    }
    // Both counts now lie between two int bounds, so the casts lose nothing.
    size = {static_cast<int>(dimensions->width), static_cast<int>(dimensions->height)};
    return std::nullopt;
}

}  // namespace cobweb
