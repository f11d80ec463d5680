#pragma once
// The cobweb command: iterate the growth map, draw each step, write its history.

#include "model/cobweb_stepper.h"
#include "model/history_list.h"
#include "model/plot_state.h"
#include "plot/surface.h"
#include "text/number_format.h"

namespace cobweb {

// Clears the history, writes "History", and iterates x -> growth(x) from
// x0 = start_position / 100. Each step draws a white vertical stroke to the curve and a
// horizontal stroke to the diagonal and writes "n x: <x> y: <y>" (six decimals). It stops
// after a step whose point (x, y) equals exactly as doubles (so -0.0 equals 0.0) any earlier point
// including the start point (x0, 0) ("Wiederholung"), or after 1500 steps ("Abruch, Ende des
// Arrays"); both closing lines when both hold. Example with w = 1 from x0 = 0.5: the first step
// line is "1 x: 0.500000 y: 0.750000". Throws EDivByZero before drawing anything when no graph has
// set a scale, and EInvalidOp when a diverging point leaves the 64-bit pixel range; what was drawn
// and written stays.
// The step lines' numbers are written in `format`. Returns how the run ended: from x0 = 1 with any
// rate it is {2, true}, as step 2 meets the point (1, 1) of step 1 again.
// It runs a CobwebStepper (cobweb_stepper.h) to its end.
CobwebEnd cobweb_command(const PlotState& state, int start_position, Surface& surface,
                         HistoryList& history, const NumberFormat& format = NumberFormat{});

}  // namespace cobweb
