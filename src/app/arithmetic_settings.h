#pragma once

namespace cobweb {

// Puts the floating-point unit into the state every computation of the program assumes:
// x87 intermediates with a 64-bit mantissa, rounding to nearest (halves to even), and on SSE
// rounding to nearest as well. All floating-point exceptions stay masked: the two errors a
// command can stop with are found by explicit checks in the core, never by a hardware trap,
// so a trap would only turn a harmless infinity inside a library into a crash.
// On x86-64 the x87 control word afterwards reads 0x037F and MXCSR 0x1F80.
void apply_arithmetic_settings();

}  // namespace cobweb
