#include "diagram_window/diagram_text_line.h"

#include <QAccessible>

namespace cobweb {
namespace {

// A notice, the column's line wrapped once, and the note on a flat start.
constexpr int text_line_rows = 4;

}  // namespace

DiagramTextLine::DiagramTextLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("text_line"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAccessibleName(QStringLiteral("Column details"));
    setToolTip(QStringLiteral("The column under the pointer or the keyboard cursor"));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedHeight(fontMetrics().lineSpacing() * text_line_rows);
}

void DiagramTextLine::show_lines(const QStringList& lines) {
    const QString joined = lines.join(QLatin1Char('\n'));
    if (joined == text()) {
        return;
    }
    setText(joined);
    // A screen reader reads the line's description when it changes.
    setAccessibleDescription(joined);
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace cobweb
