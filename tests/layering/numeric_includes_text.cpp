// Must not build: the arithmetic is the floor and knows nothing above it.
#include "text/number_text.h"
