#pragma once
// The orbit diagram as the command line asks for it: its settings (settings/orbit_settings.h)
// and the files it writes.

#include <QString>

#include "settings/orbit_settings.h"

namespace cobweb {

struct OrbitDiagramRequest : OrbitDiagramSettings {
    QString picture_path;
    QString table_path;  // empty: no table; "-": standard output
};

}  // namespace cobweb
