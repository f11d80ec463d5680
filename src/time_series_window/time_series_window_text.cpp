// What the time series window says: its title, the text line (what is shown, the step under
// the pointer or the cursor, a notice, the second start's note) and the picture's description
// for screen readers.

#include <QComboBox>

#include "text/number_text.h"
#include "text/rate_text.h"
#include "time_series/series_text_line.h"
#include "time_series/step_pointing.h"
#include "time_series/step_text.h"
#include "time_series_window/series_canvas.h"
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
    // "0.123456789" has 11 characters and becomes "0.1234567…", while a text of up to nine stays
    // whole.
    return text.size() <= shown_characters ? text : text.left(shown_characters) + u'…';
}

}  // namespace

QString TimeSeriesWindow::shown_rate() const {
    // A rate from the diagram to the digits that tell its column from the next one; a rate of
    // the bars, or one whose neighbour is not known, in full.
    if (!neighbouring_rate_) {
        return text_of(shortest_text(rate_, number_format_));
    }
    // The pointer and the count 1 describe a list of one neighbour that lives inside the optional;
    // the test above ensures that there is a value to point to.
    return text_of(telling_rate_text(rate_, {&*neighbouring_rate_, 1}, number_format_));
}

// Reads the rate, its origin and its neighbour, so call it after all three are set. Rates from the
// bars aren't named in the title, which is why moving the bar restores the plain one.
void TimeSeriesWindow::update_title() {
    setWindowTitle(rate_from_diagram_
                       ? QStringLiteral("Time Series – w = %1 from the orbit diagram")
                             .arg(short_rate(shown_rate()))
                       : QStringLiteral("Time Series"));
}

// Gives the rate in full even where the title and the text line shorten it. If there is no
// textbook form, the part about r is left out.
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
    // While computing, the description says just that, so a screen reader isn't told about a
    // picture that no longer matches the settings.
    if (result == nullptr) {
        canvas_->setAccessibleDescription(QStringLiteral("Being computed"));
        return;
    }
    const TimeSeries& series = *result->series;
    // The values come from the series' own request. Steps 0 to 100 of 100 at w = 2.5 and x0 = 0.5
    // read "x_n against n for steps 0 to 100 of 100, w = 2.5, x0 = 0.5." The clauses added below
    // bring their own leading punctuation, and the full stop follows at the very end.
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
    // For a series that ended early, last_step() is the step at which x ran away, so it serves
    // both as the total above and as the place named here.
    if (series.stopped_early()) {
        text += QStringLiteral("; x runs away to -inf at n = %1").arg(series.last_step());
    }
    if (const std::optional<std::string> identical = identical_orbits_text(series)) {
        text += QStringLiteral("; ") + text_of(*identical);
    }
    canvas_->setAccessibleDescription(text + u'.');
}

// Rebuilds all the lines from the current state, so call it after any change to the settings, the
// result, the notice or the step being read. The settings come first, then a notice, the step or a
// hint, facts about the series, and a refused second start.
void TimeSeriesWindow::update_text_line() {
    const QString shown = shown_rate();
    const QString x0 = text_of(shortest_text(start_, number_format_));
    QStringList lines;
    // Names where the rate comes from, since a rate from the diagram doesn't match the rate bar's
    // position until the bar is moved.
    lines.append(
        rate_from_diagram_
            ? QStringLiteral("w = %1 from the orbit diagram, x0 = %2 from the start "
                             "bar; moving the rate bar follows the bars again.")
                  .arg(text_of(rate_with_textbook_text(shown.toStdString(), number_format_)), x0)
            : text_of(series_settings_text(shown.toStdString(), start_, number_format_)) +
                  QStringLiteral(", following the bars."));
    const SeriesResult* result = finished_result();
    // The pointer's step goes before the cursor's, as in mark_step(), so that the text and the
    // mark name the same step.
    const std::optional<std::int64_t> step = pointed_step_ ? pointed_step_ : cursor_step_;
    if (!notice_.isEmpty()) {
        lines.append(notice_);
    }
    // The comparison with last_step() guards the unchecked indexing in step_text(), because a step
    // can outlive the series it was read from: step 80, kept when the new series ends at 50, gets
    // no values, and the hint appears instead. The hint also gives way to a notice.
    if (computing()) {
        lines.append(QStringLiteral("Computing the time series…"));
    } else if (result != nullptr && step && *step <= result->series->last_step()) {
        lines.append(text_of(step_text(*result->series, *step, number_format_)));
    } else if (result != nullptr && notice_.isEmpty()) {
        lines.append(QString::fromUtf8(series_pointing_hint));
    }
    if (result != nullptr) {
        if (const std::string facts = series_facts_text(*result->series, number_format_);
            !facts.empty()) {
            lines.append(text_of(facts));
        }
    }
    // Worked out from the current start and choice instead of the result, so a refusal can appear
    // while the series is still being computed.
    const double offset =
        second_start_offset(second_start_choice(second_start_->currentIndex()), start_);
    if (const std::optional<QString> refusal = second_start_refusal(start_, offset)) {
        lines.append(*refusal);
    }
    text_line_->show_lines(lines);
    // Updated together with the lines, so that the exact rate in the tool tip belongs to the rate
    // they show.
    update_rate_tip();
}

}  // namespace cobweb
