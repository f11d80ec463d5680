// What the time series window says: its title, the text line (what is shown, the step under
// the pointer or the cursor, a notice, the second start's note) and the picture's description
// for screen readers.

#include <QComboBox>

#include "time_series_window/series_canvas.h"
#include "time_series_window/step_text.h"
#include "time_series_window/time_series_window.h"
#include "widgets/text_line.h"

namespace cobweb {
namespace {

QString text_of(const std::string& text) {
    return QString::fromStdString(text);
}

// The rate as a title shows it: its first digits, cut with "…" where more follow.
QString short_rate(double w) {
    constexpr qsizetype shown_characters = 9;
    const QString text = text_of(shortest_text(w, {}));
    return text.size() <= shown_characters ? text : text.left(shown_characters) + u'…';
}

}  // namespace

void TimeSeriesWindow::update_title() {
    setWindowTitle(
        rate_from_diagram_
            ? QStringLiteral("Time Series – w = %1 from the orbit diagram").arg(short_rate(rate_))
            : QStringLiteral("Time Series"));
}

void TimeSeriesWindow::describe_picture() {
    const SeriesResult* result = finished_result();
    if (result == nullptr) {
        canvas_->setAccessibleDescription(QStringLiteral("Being computed"));
        return;
    }
    const TimeSeries& series = *result->series;
    QString text = QStringLiteral("x_n against n for steps %1 to %2 of %3, w = %4, x0 = %5")
                       .arg(result->picture.steps.first)
                       .arg(result->picture.steps.last)
                       .arg(series.last_step())
                       .arg(text_of(shortest_text(series.request.rate, number_format_)))
                       .arg(text_of(shortest_text(series.request.start, number_format_)));
    if (series.has_offset()) {
        text += QStringLiteral(", and from the second start x0 + %1 with their distance below")
                    .arg(text_of(shortest_text(series.request.offset, number_format_)));
    }
    if (series.stopped_early()) {
        text += QStringLiteral("; x runs away to -inf at n = %1").arg(series.last_step());
    }
    canvas_->setAccessibleDescription(text + u'.');
}

void TimeSeriesWindow::update_text_line() {
    const QString w = text_of(shortest_text(rate_, number_format_));
    const QString x0 = text_of(shortest_text(start_, number_format_));
    QStringList lines;
    lines.append(rate_from_diagram_
                     ? QStringLiteral("w = %1 from the orbit diagram, x0 = %2 from the start "
                                      "bar; moving the rate bar follows the bars again.")
                           .arg(w, x0)
                     : QStringLiteral("w = %1 and x0 = %2, following the bars.").arg(w, x0));
    const SeriesResult* result = finished_result();
    const std::optional<std::int64_t> step = pointed_step_ ? pointed_step_ : cursor_step_;
    if (!notice_.isEmpty()) {
        lines.append(notice_);
    }
    if (computing()) {
        lines.append(QStringLiteral("Computing the time series…"));
    } else if (result != nullptr && step && *step <= result->series->last_step()) {
        lines.append(text_of(step_text(*result->series, *step, number_format_)));
    } else if (result != nullptr && notice_.isEmpty()) {
        lines.append(
            QStringLiteral("Point at a step (or press Left or Right) to read its values; drag "
                           "across steps or turn the wheel to zoom in n, Backspace zooms back, "
                           "Home shows all steps."));
    }
    const double offset =
        second_start_offset(second_start_choice(second_start_->currentIndex()), start_);
    if (const std::optional<QString> refusal = second_start_refusal(start_, offset)) {
        lines.append(*refusal);
    }
    text_line_->show_lines(lines);
}

}  // namespace cobweb
