#pragma once
// cobweb without a window: the same commands as the window runs, from options, into files.
//
//   cobweb --rate 2.9 --start 0.5 --picture cobweb.png --history cobweb.txt
//
// does what a user does in the window (rate bar to 2.9, b_graph, start bar to 0.5, b_zeichne)
// and writes the picture as PNG and the history's lines as text ("-" for standard output).
// It needs no display: only the core and the toolkit's non-graphical parts run.
//
// Exit status: 0 when everything was written; 1 when the plot stopped with an arithmetic
// error (what was produced up to the error is written, the message goes to standard error);
// 2 for bad arguments or an output that cannot be written (help and version included), in
// which case nothing is written: a run's files all replace their targets or none does;
// 128 + the signal's number when SIGINT, SIGTERM or SIGHUP stopped an orbit diagram, a time
// series or a cascade, which writes nothing either (130 for Ctrl+C). A signal the program was
// started to ignore stays ignored.

#include "cli/command_line_options.h"

namespace cobweb {

int run_command_line(int argc, char* argv[]);

// What run_command_line() does once the arguments are read, inside the application object
// that it creates: the answer, the message or the run, and the exit status.
int run_parsed_arguments(const ParsedArguments& parsed);

}  // namespace cobweb
