// Must build: the settings see their own folder and the computations whose requests they fill.
#include "settings/view_settings.h"
#include "time_series/time_series.h"
