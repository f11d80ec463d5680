// Must build: a layer sees its own folder and the one below it.
#include "numeric/extended.h"
#include "plot/mapping.h"
