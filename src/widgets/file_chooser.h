#pragma once
// How the user names the file to save to.

#include <QString>
#include <functional>

class QWidget;

namespace cobweb {

// Asks for the path to save to, starting from `suggested_name`; returns an empty text when
// the user cancels. The program's chooser shows the save dialog; tests put a fixed answer in
// its place.
using FileChooser = std::function<QString(const QString& caption, const QString& suggested_name,
                                          const QString& filter)>;

// The toolkit's save dialog over `parent`. It asks before it replaces an existing file and
// adds the suggested name's extension to a name typed without one.
QString choose_file_to_save(QWidget* parent, const QString& caption, const QString& suggested_name,
                            const QString& filter);

// The program's chooser: choose_file_to_save over `parent`, which must outlive it.
FileChooser save_dialog_over(QWidget* parent);

}  // namespace cobweb
