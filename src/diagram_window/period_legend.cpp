/*
 * Builds the legend's rich text once, in the constructor, from the shared table of period colours,
 * so the entries follow that table's order and end with the colour for other periods.
 */
#include "diagram_window/period_legend.h"

#include <QColor>

#include "orbit/period_colours.h"

namespace cobweb {
namespace {

// The text goes in as HTML, unescaped, so it must hold no markup characters. The non-breaking
// space keeps the square and its label together.
QString swatch(std::uint32_t colour, const QString& text) {
    return QStringLiteral("<span style=\"color:%1\">■</span>&nbsp;%2")
        .arg(QColor::fromRgb(colour).name(), text);
}

QString legend_text() {
    QStringList parts;
    for (const PeriodColour& entry : period_colours) {
        parts.append(swatch(entry.colour, QString::number(entry.period)));
    }
    parts.append(swatch(other_period_colour, QStringLiteral("other")));
    return QStringLiteral("Period: ") + parts.join(QStringLiteral("&nbsp;&nbsp;"));
}

}  // namespace

PeriodLegend::PeriodLegend(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("period_legend"));
    setTextFormat(Qt::RichText);
    setText(legend_text());
    setAccessibleName(QStringLiteral("Period colours"));
    setToolTip(
        QStringLiteral("Each repeating column is drawn in the colour of its period within "
                       "rounding; columns that do not repeat stay grey"));
}

}  // namespace cobweb
