// Must not build: the help is opened from every window and knows none of them.
#include "diagram_window/orbit_diagram_window.h"
