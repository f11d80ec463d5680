// Must not build: the command line loads the window as a module and never includes it.
#include "window/Unit1.h"
