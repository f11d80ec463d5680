#pragma once

#include <functional>

#include "widgets/error_report.h"

namespace cobweb {

// Runs one event handler. An error it raises ends the handler where it stands (what it did
// before stays) and goes to `report`; no exception ever leaves, so none unwinds through the
// toolkit's event dispatch. The arithmetic is done in software and leaves no hardware state
// behind, so computing goes on normally after the box is closed.
void run_guarded(const std::function<void()>& handler, const ErrorReporter& report) noexcept;

}  // namespace cobweb
