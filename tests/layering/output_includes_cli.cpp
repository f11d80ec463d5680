// Must not build: the files both sides write do not know the command line.
#include "cli/plot_run.h"
