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

// The name a saved file is offered under, after what it holds. Example: w = 2.9 from x0 = 0.5
// with N = 100 and D = 1e-12 gives "time-series-w2.9-x0.5-n100-d1e-12.png".
std::string suggested_series_name(const TimeSeriesRequest& request, const std::string& extension);

}  // namespace cobweb
