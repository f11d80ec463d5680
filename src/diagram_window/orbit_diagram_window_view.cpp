// The orbit diagram window's requests and what it shows of them: a job for what the window
// shows now, its preview while it runs, its result or failure, a cancel; and reading the
// columns with the pointer and the keyboard cursor into the text line.

#include "diagram_window/orbit_diagram_window.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "diagram_marks/cascade_marks.h"
#include "diagram_window/column_text.h"
#include "diagram_window/diagram_canvas.h"
#include "diagram_window/diagram_cascade_actions.h"
#include "diagram_window/diagram_files.h"
#include "diagram_window/diagram_zoom.h"
#include "diagram_window/lyapunov_strip.h"
#include "diagram_window/period_legend.h"
#include "model/plot_state.h"
#include "orbit/period_colours.h"
#include "widgets/text_line.h"
#include "widgets/work_progress.h"

namespace cobweb {
namespace {

// The column's line, its rate to the digits that tell it from the columns beside it.
std::string line_text(const DiagramResult& result, int column, const NumberFormat& format) {
    const auto at = static_cast<std::size_t>(column);
    std::vector<double> neighbours;
    if (at > 0) {
        neighbours.push_back(result.columns[at - 1].w);
    }
    if (at + 1 < result.columns.size()) {
        neighbours.push_back(result.columns[at + 1].w);
    }
    const Orbit& orbit = result.columns[at];
    return column_text(orbit, telling_rate_text(orbit.w, neighbours, format), result.job.steps,
                       format);
}

}  // namespace

void OrbitDiagramWindow::request_diagram() {
    if (!isVisible()) {
        return;  // the size to compute for is known once the window is laid out
    }
    // The axes first: the room their labels need decides the picture's width.
    canvas_->show_picture(range(), nullptr);
    const QSize size = canvas_->picture_area().size();
    const DiagramJob job{range(), start_from_position(start_position_), steps_->value(),
                         size.width(), size.height()};
    if (last_job_ && job == *last_job_) {
        show_picture();
        return;
    }
    if (std::optional<std::string> reason = unresolvable_reason(range(), job.columns, job.rows)) {
        show_picture();
        show_notice(QStringLiteral("Cannot show this range at this size: ") +
                    QString::fromStdString(*reason) + QStringLiteral("; zoom back or out."));
        return;
    }
    // What was said about the last request (a stop, a refusal) is not about this one.
    notice_.clear();
    computation_->start(job);
    last_job_ = job;
    progress_->start();
    cancel_->setEnabled(true);
    show_picture();
    update_text_line();
}

void OrbitDiagramWindow::show_picture() {
    computation_->set_colour_by_period(cascade_actions_->coloured_by_period());
    const DiagramImage* preview = computation_->preview();
    if (preview != nullptr) {
        canvas_->show_picture(last_job_->range, preview);
        strip_->show_result(nullptr);
    } else if (result_) {
        canvas_->show_picture(result_->job.range, tinted_ ? &*tinted_ : &result_->image);
        strip_->show_result(&*result_);
    } else {
        canvas_->show_picture(range(), nullptr);
        strip_->show_result(nullptr);
    }
    canvas_->set_cursor_column(cursor_column());
    canvas_->set_period_onsets(cascade_actions_->onsets());
    legend_->setVisible(cascade_actions_->coloured_by_period());
    strip_->set_left_margin(canvas_->picture_area().left());
    // Only the picture of the current request is taken out: never an older one under its name.
    save_actions_->set_available(finished_result() != nullptr);
}

void OrbitDiagramWindow::computation_ended() {
    progress_->stop();
    cancel_->setEnabled(false);
}

void OrbitDiagramWindow::show_result(DiagramResult result) {
    computation_ended();
    result_ = std::move(result);
    update_tint();
    // The pointer may rest on the new picture without moving.
    hovered_column_ = canvas_->column_under_pointer();
    show_picture();
    update_text_line();
}

void OrbitDiagramWindow::show_failure(const QString& message) {
    computation_ended();
    last_job_.reset();  // the same request may be tried again
    show_picture();
    update_text_line();
    report_(message);
}

void OrbitDiagramWindow::cancel_computation() {
    if (!computing()) {
        return;
    }
    computation_->cancel();
    computation_ended();
    if (result_) {
        // Back to what the kept picture shows: its steps and its range, which then asks for
        // nothing new.
        const DiagramJob shown = result_->job;
        const QSignalBlocker quiet(steps_);
        steps_->setValue(static_cast<int>(shown.steps));
        last_job_ = shown;
        if (!(range() == shown.range)) {
            ZoomHistory history = zoom_->history();
            if (!history.go_back() || !(history.current() == shown.range)) {
                history.replace_current(shown.range);
            }
            zoom_->restore(history);
        }
    } else {
        last_job_.reset();
    }
    show_picture();
    show_notice(stopped_notice());
}

void OrbitDiagramWindow::update_tint() {
    tinted_.reset();
    if (result_ && cascade_actions_->coloured_by_period()) {
        tinted_ = tinted_by_period(result_->image, result_->columns);
    }
}

void OrbitDiagramWindow::cascade_view_changed() {
    update_tint();
    show_picture();
}

void OrbitDiagramWindow::zoom_to_cascade_row(const Cascade& cascade, int row) {
    const QSize size = canvas_->picture_area().size();
    zoom_->zoom_to(range_around_cascade_row(cascade, static_cast<std::size_t>(row), size.width(),
                                            size.height()));
}

void OrbitDiagramWindow::show_notice(const QString& notice) {
    notice_ = notice;
    update_text_line();
}

void OrbitDiagramWindow::zoom_to_rectangle(int left, int right, int bottom, int top) {
    if (!result_) {
        return;
    }
    // The rectangle was drawn over the picture shown, whatever is being computed meanwhile.
    const DiagramImage& image = result_->image;
    zoom_->zoom_to_rectangle(result_->job.range, image.width, image.height, left, right, bottom,
                             top);
}

void OrbitDiagramWindow::point_at(int column) {
    hovered_column_ = column;
    update_text_line();
}

void OrbitDiagramWindow::move_cursor(int step) {
    const DiagramResult* result = finished_result();
    if (result == nullptr) {
        return;
    }
    const int columns = column_count(*result);
    const int at = cursor_column();
    // The first key puts the cursor on the marker (or the first column); later ones move it.
    const int column = at < 0 ? column_at_rate(result->job.range, columns, marker_rate_).value_or(0)
                              : std::clamp(at + step, 0, columns - 1);
    cursor_rate_ = result->columns[static_cast<std::size_t>(column)].w;
    hovered_column_ = -1;  // the line follows the keys until the pointer moves again
    canvas_->set_cursor_column(column);
    update_text_line();
}

void OrbitDiagramWindow::choose_column(int column) {
    const DiagramResult* result = finished_result();
    if (result == nullptr || column < 0 || column >= column_count(*result)) {
        return;
    }
    cursor_rate_ = result->columns[static_cast<std::size_t>(column)].w;
    canvas_->set_cursor_column(column);
    update_text_line();
    move_rate_bar_(nearest_rate_position(cursor_rate_.value()));
}

int OrbitDiagramWindow::read_column() const {
    const DiagramResult* result = finished_result();
    if (result == nullptr) {
        return -1;
    }
    const int menu = canvas_->menu_column();
    const int column = menu >= 0 ? menu : hovered_column_ >= 0 ? hovered_column_ : cursor_column();
    return column < column_count(*result) ? column : -1;
}

std::optional<double> OrbitDiagramWindow::read_rate() {
    const int column = read_column();
    if (column < 0) {
        show_notice(
            QStringLiteral("Point at a column, or move the cursor with Left and Right, to choose "
                           "its rate."));
        return std::nullopt;
    }
    return finished_result()->columns[static_cast<std::size_t>(column)].w;
}

void OrbitDiagramWindow::copy_rate() {
    if (const std::optional<double> w = read_rate()) {
        const QString exact = QString::fromStdString(round_trip_text(*w, number_format_));
        QGuiApplication::clipboard()->setText(exact);
        show_notice(QStringLiteral("Copied the exact rate w = ") + exact + QStringLiteral("."));
    }
}

void OrbitDiagramWindow::update_text_line() {
    QStringList lines;
    if (!notice_.isEmpty()) {
        lines.append(notice_);
    }
    const DiagramResult* result = finished_result();
    const int column = read_column();
    QString tip = QStringLiteral("The column under the pointer or the keyboard cursor");
    if (computing()) {
        lines.append(QStringLiteral("Computing the orbit diagram…"));
    } else if (column >= 0) {
        lines.append(QString::fromStdString(line_text(*result, column, number_format_)));
        tip += QStringLiteral("; its exact rate is w = ") +
               QString::fromStdString(round_trip_text(
                   result->columns[static_cast<std::size_t>(column)].w, number_format_)) +
               QStringLiteral(" (Copy Rate, Ctrl+C, copies it)");
    } else if (result != nullptr) {
        lines.append(
            QStringLiteral("Point at a column to read its orbit; a click moves the "
                           "rate bar there."));
    }
    const std::string note = flat_start_note(start_from_position(start_position_), number_format_);
    if (!note.empty()) {
        lines.append(QString::fromStdString(note));
    }
    text_line_->show_lines(lines);
    text_line_->setToolTip(tip);
    describe_cursor();
}

void OrbitDiagramWindow::describe_cursor() {
    // A screen reader on the diagram hears the column the keys moved to, as the text line
    // shows it to the eye.
    const DiagramResult* result = finished_result();
    const int column = cursor_column();
    const QString description =
        result != nullptr && column >= 0
            ? QString::fromStdString(line_text(*result, column, number_format_))
            : general_description();
    if (description == canvas_->accessibleDescription()) {
        return;
    }
    canvas_->setAccessibleDescription(description);
    QAccessibleEvent changed(canvas_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace cobweb
