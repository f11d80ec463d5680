#pragma once
// What a saved picture shows, written into its PNG file as text chunks, so that the file tells
// its settings once it has been renamed. The window and the command line give the same texts
// for the same picture.
//
// Each picture gets:
//   Software        "cobweb"
//   Title           what it is: "cobweb", "orbit diagram" or "time series"
//   Description     its settings in words, every value exact (the shortest text that reads
//                   back as the same double)
//   cobweb options  the command line's options that draw the same picture, where there are
//                   such options (not for a main window's picture that no run of the window's
//                   buttons from a fresh start gives, a diagram zoomed in x or coloured by
//                   period, a time series at a rate between the rate bar's steps or zoomed
//                   into its steps)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "time_series/time_series.h"
#include "time_series/time_series_image.h"

namespace cobweb {

struct PictureText {
    std::string keyword;  // Latin-1, 1 to 79 characters
    std::string text;     // ASCII

    friend bool operator==(const PictureText&, const PictureText&) = default;
};
using PictureTexts = std::vector<PictureText>;

// The main window's picture, from the bars' positions as its suggested file name; iterate is
// the iterate curve's K, 0 for none. Example: positions 580 and 50 without a curve describe
// "w = 2.900, x0 = 0.50" with the options "--rate 2.900 --start 0.50 --picture <file>".
PictureTexts cobweb_picture_texts(int rate_position, std::optional<int> start_position,
                                  std::optional<int> iterate);

// A main window's picture that no command line run draws (several cobwebs over each other, a
// cobweb left before its end): `description` says what it shows, and there are no options.
PictureTexts cobweb_picture_texts(std::string description);

struct DiagramPictureSettings {
    double rate_low = 0;
    double rate_high = 3;
    double x_low = 0;
    double x_high = 4.0 / 3.0;
    double start = 0.5;
    std::int64_t steps = 1500;
    int width = 800;
    int height = 500;
    bool coloured_by_period = false;
};

// Example: the whole map at 800 x 500 has the options
// "--orbit-diagram <file> --rates 0:3 --start 0.5 --steps 1500 --size 800x500".
PictureTexts diagram_picture_texts(const DiagramPictureSettings& settings);

// Example: w = 2.9, x0 = 0.5, N = 100, D = 1e-12, all steps at 800 x 500 have the options
// "--time-series <file> --rate 2.900 --start 0.50 --steps 100 --offset 1e-12 --size 800x500".
PictureTexts series_picture_texts(const TimeSeries& series, const TimeSeriesPicture& picture);

}  // namespace cobweb
