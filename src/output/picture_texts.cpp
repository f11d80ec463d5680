/*
 * Turns the settings of a picture into keyword and text pairs, in words for the description and,
 * where the command line can draw the same picture, as its options. The public functions each
 * build their own description and pass it to texts(), which fixes the order of the entries. Bar
 * positions become text through bar_text(), plain doubles through round_trip_text(), so a value in
 * the description and in the options reads back the same.
 */
#include "output/picture_texts.h"

#include "model/bar_scale.h"
#include "model/plot_state.h"
#include "orbit/diagram_image.h"
#include "settings/bar_value.h"
#include "text/round_trip_text.h"

namespace cobweb {
namespace {

std::string bar_text(int position, const BarScale& scale) {
    return bar_value_text(scale, position);
}

// The bar's position that stands for exactly `value`, or none when `value` lies between its
// steps (a rate the orbit diagram handed over): the command line takes bar values only.
std::optional<int> exact_position(const BarScale& scale, double value,
                                  double (*from_position)(int)) {
    // The nearest step always exists as a candidate, so the way back through from_position
    // decides: 2.9 returns from position 580 unchanged, while 2.9001 comes back as a different
    // double and gives none.
    const int position = nearest_position(scale, value);
    if (from_position(position) != value) {
        return std::nullopt;
    }
    return position;
}

// The form the --size option takes, "800x500"; the descriptions write the same size with spaces
// around the x.
std::string size_text(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

PictureTexts texts(const char* title, std::string description,
                   const std::optional<std::string>& options) {
    PictureTexts result{
        {"Software", "cobweb"}, {"Title", title}, {"Description", std::move(description)}};
    // Without options the entry is left out altogether rather than written with an empty text.
    if (options) {
        result.push_back({"cobweb options", *options});
    }
    return result;
}

}  // namespace

PictureTexts cobweb_picture_texts(int rate_position, std::optional<int> start_position,
                                  std::optional<int> iterate) {
    const std::string rate = bar_text(rate_position, rate_bar_scale);
    std::string description = "w = " + rate;
    std::string options = "--rate " + rate;
    // Start and iterate are independent of each other, and each adds to both strings together, so
    // that the options stay in step with the description.
    if (start_position) {
        const std::string start = bar_text(*start_position, start_bar_scale);
        description += ", x0 = " + start;
        options += " --start " + start;
    }
    if (iterate) {
        description += ", iterate curve f^" + std::to_string(*iterate);
        options += " --iterate " + std::to_string(*iterate);
    }
    return texts("cobweb", description, options + " --picture <file>");
}

PictureTexts cobweb_picture_texts(std::string description) {
    return texts("cobweb", std::move(description), std::nullopt);
}

PictureTexts diagram_picture_texts(const DiagramPictureSettings& settings) {
    const std::string rates =
        round_trip_text(settings.rate_low) + " to " + round_trip_text(settings.rate_high);
    std::string description =
        "w " + rates + ", x " + round_trip_text(settings.x_low) + " to " +
        round_trip_text(settings.x_high) + ", x0 = " + round_trip_text(settings.start) +
        ", N = " + std::to_string(settings.steps) + ", " + std::to_string(settings.width) + " x " +
        std::to_string(settings.height) + " pixels";
    if (settings.coloured_by_period) {
        description += ", coloured by period";
    }
    // Set only when both ends of the x range equal the defaults as doubles; a range that differs
    // in its last bit counts as zoomed and gets no options.
    std::optional<std::string> options;
    // The command line draws x over the default range only, in grey.
    if (settings.x_low == default_x_low && settings.x_high == default_x_high &&
        !settings.coloured_by_period) {
        options = "--orbit-diagram <file> --rates " + round_trip_text(settings.rate_low) + ":" +
                  round_trip_text(settings.rate_high) + " --start " +
                  round_trip_text(settings.start) + " --steps " + std::to_string(settings.steps) +
                  " --size " + size_text(settings.width, settings.height);
    }
    return texts("orbit diagram", description, options);
}

// N is the number of steps requested, while the "steps ... to ..." part is the range the picture
// shows, which can be shorter after zooming.
PictureTexts series_picture_texts(const TimeSeries& series, const TimeSeriesPicture& picture) {
    const TimeSeriesRequest& request = series.request;
    std::string description = "w = " + round_trip_text(request.rate) +
                              ", x0 = " + round_trip_text(request.start) +
                              ", N = " + std::to_string(request.steps);
    if (request.offset != 0) {
        description += ", D = " + round_trip_text(request.offset);
    }
    const int width = picture.image.width;
    const int height = picture.image.height;
    description += ", steps " + std::to_string(picture.steps.first) + " to " +
                   std::to_string(picture.steps.last) + ", " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels";
    // The options are written from these positions, not from the doubles, so a rate of 2.9 appears
    // as "2.900" there and as "2.9" in the description.
    const std::optional<int> rate =
        exact_position(rate_bar_scale, request.rate, rate_from_position);
    const std::optional<int> start =
        exact_position(start_bar_scale, request.start, start_from_position);
    std::optional<std::string> options;
    // All three must hold: a rate or start between bar steps cannot be given as an option, and a
    // picture of part of the steps would come out whole.
    if (rate && start && picture.steps == all_steps(series)) {
        options = "--time-series <file> --rate " + bar_text(*rate, rate_bar_scale) + " --start " +
                  bar_text(*start, start_bar_scale) + " --steps " + std::to_string(request.steps);
        if (request.offset != 0) {
            *options += " --offset " + round_trip_text(request.offset);
        }
        *options += " --size " + size_text(width, height);
    }
    return texts("time series", description, options);
}

}  // namespace cobweb
