#pragma once
// The line of text under the diagram: a notice, the column under the pointer or the keyboard
// cursor, the note on a flat start. A fixed height, so a longer text never takes rows from
// the picture (a new size means a new computation), and each change told to screen readers.

#include <QLabel>
#include <QStringList>

namespace cobweb {

class DiagramTextLine : public QLabel {
public:
    explicit DiagramTextLine(QWidget* parent);

    // The lines, each on a line of its own; nothing happens when they are what is shown.
    void show_lines(const QStringList& lines);
};

}  // namespace cobweb
