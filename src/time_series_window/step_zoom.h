#pragma once
// The window's zooms in n: the core's rules choose the steps (time_series/step_zoom.h), and
// this history remembers them for Zoom Back and All Steps.

#include <optional>

#include "time_series/step_zoom.h"
#include "widgets/view_history.h"

namespace cobweb {

// The zooms the user made, the current one last; none stands for all steps.
using StepZoom = ViewHistory<std::optional<StepRange>>;

}  // namespace cobweb
