#pragma once
// The line of text under a window's picture: notices and what the pointer or the keyboard
// cursor reads, each on a line of its own. A fixed height, so a longer text never takes rows
// from the picture (a new size means a new computation), and each change told to screen
// readers.

#include <QLabel>
#include <QStringList>

namespace cobweb {

class TextLine : public QLabel {
public:
    // Named `accessible_name` for screen readers, with room for four lines of text.
    TextLine(const QString& accessible_name, QWidget* parent);

    // The lines, each on a line of its own; nothing happens when they are what is shown.
    void show_lines(const QStringList& lines);
};

}  // namespace cobweb
