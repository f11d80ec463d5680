#pragma once
// What the time series' window offers to take out (PictureActions): the picture exactly as
// the core rendered it, and the command line's CSV for the same settings, each named after
// the settings it holds.

#include <functional>
#include <string>

#include "time_series_window/series_computation.h"
#include "widgets/picture_actions.h"

namespace cobweb {

// `result`: the result for the window's current settings; none while it is being computed.
PictureActions::Source series_picture_source(std::function<const SeriesResult*()> result);

}  // namespace cobweb
