#include "widgets/text_line.h"

#include <QAccessible>

namespace cobweb {
namespace {

// A notice, the pointer's line wrapped once, and a note on the start.
constexpr int text_line_rows = 4;

}  // namespace

TextLine::TextLine(const QString& accessible_name, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("text_line"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAccessibleName(accessible_name);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFixedHeight(fontMetrics().lineSpacing() * text_line_rows);
}

void TextLine::show_lines(const QStringList& lines) {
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
