// Must not build: what every window shares knows no particular window.
#include "window/Unit1.h"
