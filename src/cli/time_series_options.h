#pragma once
// The time series as the command line asks for it: its settings
// (settings/time_series_settings.h) and the files it writes.

#include <QString>

#include "settings/time_series_settings.h"

namespace cobweb {

struct TimeSeriesCommand : TimeSeriesSettings {
    QString picture_path;
    QString table_path;  // empty: no table; "-": standard output
};

}  // namespace cobweb
