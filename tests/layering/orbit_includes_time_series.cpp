// Must not build: the orbit diagram does not know the time series built on it.
#include "time_series/time_series.h"
