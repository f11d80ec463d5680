#pragma once

#include <functional>

#include "widgets/error_report.h"

namespace cobweb {

// Runs one event handler. An error it raises ends the handler where it stands (what it did
// before stays) and goes to `report`; no exception ever leaves, so none unwinds through the
// toolkit's event dispatch. The arithmetic is done in software and leaves no hardware state
// behind, so computing goes on normally after the box is closed.
void run_guarded(const std::function<void()>& handler, const ErrorReporter& report) noexcept;

// `handler` wrapped for a signal: each call runs it through run_guarded with `report`.
// Example: connect(button, &QPushButton::clicked, this, guarded_slot([this] { go(); }, report)).
std::function<void()> guarded_slot(std::function<void()> handler, ErrorReporter report);

}  // namespace cobweb
