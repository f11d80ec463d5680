// Must not build: the settings stand on the time series, which knows no reader of its options.
#include "settings/time_series_settings.h"
