// Must not build: number text and drawing stand side by side, neither on the other.
#include "plot/surface.h"
