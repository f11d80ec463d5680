#pragma once
// The history as what leaves the program: text bytes. Apart from the picture's image, so that
// the command line can write a history without the graphics library.

#include <QByteArray>
#include <QStringList>

namespace cobweb {

// The history as a text file: each line in UTF-8, each ended by "\n", so {"History", "1 x: 1"}
// gives "History\n1 x: 1\n" and no lines give an empty file.
QByteArray history_text(const QStringList& lines);

}  // namespace cobweb
