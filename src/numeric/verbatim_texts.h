#pragma once
// The German texts the program shows, kept exactly as written on purpose, misspelling
// included: "Abruch" stays "Abruch" (not "Abbruch"), and the two arithmetic errors end without
// a full stop, which the error box adds ("Division durch Null." on screen). They are the
// window's words as its users know them, and history files, scripts reading standard error and
// the tests compare them letter for letter: do not correct, translate or reword them.
//
// They live on the lowest floor so that every part that writes one can include this header:
// the arithmetic errors (numeric), the cobweb's history (model) and the guard that turns an
// unknown error into the error box (widgets).

namespace cobweb::verbatim {

// The cobweb's last history line when a point repeats exactly.
inline constexpr char repetition[] = "Wiederholung";
// The cobweb's last history line when its table of 1500 steps is full.
inline constexpr char array_end[] = "Abruch, Ende des Arrays";
// The message of EDivByZero.
inline constexpr char division_by_zero[] = "Division durch Null";
// The message of EInvalidOp.
inline constexpr char invalid_operation[] = "Ungültige Gleitkommaoperation";
// The error box's text for an error that carries no message of its own.
inline constexpr char unknown_error[] = "Unbekannter Fehler";

}  // namespace cobweb::verbatim
