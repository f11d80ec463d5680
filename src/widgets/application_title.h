#pragma once

#include <QString>

namespace cobweb {

// The program's title, shown as the caption of every error box: the executable's file name
// without its directory, cut at its first ".", with every character after the first
// lowercased and the first one left as it is.
// Examples: "C:/bin/PLOT.EXE" gives "Plot", "MyTool.demo.exe" gives "Mytool", and "cobweb"
// stays "cobweb".
QString application_title(const QString& executable_path);

// The title of the running program, from the path of its executable.
QString application_title();

}  // namespace cobweb
