#pragma once
// The cascade as the command line asks for it: its settings (settings/cascade_settings.h) and
// where its table goes.

#include <QString>

#include "settings/cascade_settings.h"

namespace cobweb {

struct CascadeRequest : CascadeSettings {
    QString table_path;  // empty: the readable table on standard output; "-": the CSV there
};

}  // namespace cobweb
