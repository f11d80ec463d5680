// Must build: the time series sees its own folder and the orbit library below it.
#include "orbit/lyapunov.h"
#include "time_series/time_series.h"
