// Must not build: the time series' window and the diagram's stand side by side; Form1's opener
// joins them with a callback.
#include "diagram_window/orbit_diagram_window.h"
