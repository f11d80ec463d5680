// What the time series window says: its title, the text line (what is shown, the step under
// the pointer or the cursor, a notice, the second start's note) and the picture's description
// for screen readers.

#include <QComboBox>

#include "text/number_text.h"
#include "text/rate_text.h"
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
QString short_rate(const QString& text) {
    constexpr qsizetype shown_characters = 9;
    return text.size() <= shown_characters ? text : text.left(shown_characters) + u'…';
}

// What the series' Lyapunov exponent in the legend is taken over: every step of the series,
// not only the steps a zoom shows, and not the orbit diagram's steps at the same rate.
QString lyapunov_text(const TimeSeries& series, const NumberFormat& format) {
    // At most a million steps: the step fits the number text's integers.
    const auto last =
        static_cast<std::int32_t>(series.last_step() - (series.stopped_early() ? 1 : 0));
    return QStringLiteral("Lyapunov exponent %1 over the steps n = 0 to %2, whatever the zoom")
        .arg(text_of(fixed_text(series.lyapunov, 18, 4, format)), text_of(int_text(last)));
}

// Why the orange curve and the distances vanish: the second start's orbit has become the first.
std::optional<QString> identical_orbits_text(const TimeSeries& series) {
    const std::optional<std::int64_t> step = series.first_identical_step();
    if (!step) {
        return std::nullopt;
    }
    if (*step == 0) {
        return QStringLiteral("both orbits are identical from step 0: x0 + D rounds to x0 itself");
    }
    return QStringLiteral(
               "both orbits are identical from step %1: the second start rounds onto "
               "the first")
        .arg(*step);
}

}  // namespace

QString TimeSeriesWindow::shown_rate() const {
    // A rate from the diagram to the digits that tell its column from the next one; a rate of
    // the bars, or one whose neighbour is not known, in full.
    if (!neighbouring_rate_) {
        return text_of(shortest_text(rate_, number_format_));
    }
    return text_of(telling_rate_text(rate_, {&*neighbouring_rate_, 1}, number_format_));
}

void TimeSeriesWindow::update_title() {
    setWindowTitle(rate_from_diagram_
                       ? QStringLiteral("Time Series – w = %1 from the orbit diagram")
                             .arg(short_rate(shown_rate()))
                       : QStringLiteral("Time Series"));
}

void TimeSeriesWindow::update_rate_tip() {
    const std::string w = shortest_text(rate_, number_format_);
    const std::string r = textbook_rate_text(w, number_format_);
    text_line_->setToolTip(
        QStringLiteral("w = %1 exactly%2; Copy Rate in the picture's menu copies w.")
            .arg(text_of(w),
                 r.empty() ? QString() : QStringLiteral(", r = 1 + w = ") + text_of(r)));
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
    if (const std::optional<QString> identical = identical_orbits_text(series)) {
        text += QStringLiteral("; ") + *identical;
    }
    canvas_->setAccessibleDescription(text + u'.');
}

void TimeSeriesWindow::update_text_line() {
    const QString shown = shown_rate();
    // The textbook's r beside w: r y (1 - y) with y = w x / (1 + w) is this map.
    const std::string r = textbook_rate_text(shown.toStdString(), number_format_);
    const QString w = r.empty() ? shown : QStringLiteral("%1 (r = %2)").arg(shown, text_of(r));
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
    QStringList facts;  // of the series shown, on one line
    if (result != nullptr && std::isfinite(result->series->lyapunov)) {
        facts.append(lyapunov_text(*result->series, number_format_));
    }
    if (result != nullptr) {
        if (const std::optional<QString> identical = identical_orbits_text(*result->series)) {
            facts.append(*identical);
        }
    }
    if (!facts.isEmpty()) {
        lines.append(facts.join(QStringLiteral("; ")) + u'.');
    }
    const double offset =
        second_start_offset(second_start_choice(second_start_->currentIndex()), start_);
    if (const std::optional<QString> refusal = second_start_refusal(start_, offset)) {
        lines.append(*refusal);
    }
    text_line_->show_lines(lines);
    update_rate_tip();
}

}  // namespace cobweb
