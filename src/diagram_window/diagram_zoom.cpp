/*
 * Moves the diagram between ranges and keeps the history that Zoom Back walks through. Rectangle,
 * wheel and Whole Map meet in go_to(), which refuses a range too fine for the picture, records the
 * others and calls changed(); zoom_back() and restore() change the history themselves and then
 * call changed() too. A single-shot timer tells whether a wheel notch continues a turn, and the
 * other zoom moves stop it. The picture_size and noticed handlers must be set; changed may be
 * empty.
 */
#include "diagram_window/diagram_zoom.h"

#include <QAction>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <string>

#include "widgets/window_action.h"
#include "widgets/zoom_actions.h"

namespace cobweb {
namespace {

// Notches closer together than this belong to one turn of the wheel.
constexpr int wheel_turn_ms = 500;

}  // namespace

DiagramZoom::DiagramZoom(QWidget& canvas, Handlers handlers, ErrorReporter report)
    : QObject(&canvas), handlers_(std::move(handlers)) {
    const ZoomActions actions = add_zoom_actions(
        canvas, "whole_map", QStringLiteral("Whole Map"), [this] { zoom_back(); },
        [this] { show_whole_map(); }, report);
    zoom_back_ = actions.back;
    whole_map_ = actions.home;
    add_menu_separator(canvas);
    wheel_turn_ = new QTimer(this);
    wheel_turn_->setSingleShot(true);
    wheel_turn_->setInterval(wheel_turn_ms);
    update_actions();
}

void DiagramZoom::restore(const ZoomHistory& history) {
    history_ = history;
    // A restored history is taken as it is, without the check in refused() and without a notice.
    changed();
}

bool DiagramZoom::refused(const DiagramRange& range) {
    const QSize size = handlers_.picture_size();
    if (std::optional<std::string> reason =
            unresolvable_reason(range, size.width(), size.height())) {
        handlers_.noticed(QStringLiteral("Cannot zoom in further: ") +
                          QString::fromStdString(*reason) + QStringLiteral("."));
        return true;
    }
    return false;
}

void DiagramZoom::go_to(const DiagramRange& range, bool new_step) {
    // The check comes before the history is touched, so a refused range leaves the current one in
    // place and starts no new computation.
    if (refused(range)) {
        return;
    }
    if (new_step) {
        history_.zoom_to(range);
    } else {
        history_.replace_current(range);
    }
    handlers_.noticed({});
    changed();
}

void DiagramZoom::update_actions() {
    zoom_back_->setEnabled(history_.can_go_back());
    whole_map_->setEnabled(!history_.at_whole_map());
}

void DiagramZoom::changed() {
    // The actions are updated before the handler runs, so it finds them matching the new range.
    update_actions();
    if (handlers_.changed) {
        handlers_.changed();
    }
}

void DiagramZoom::zoom_to_rectangle(const DiagramRange& shown, int columns, int rows, int left,
                                    int right, int bottom, int top) {
    const std::optional<DiagramRange> zoomed =
        rectangle_range(shown, columns, rows, left, right, bottom, top);
    if (!zoomed) {
        handlers_.noticed(
            QStringLiteral("Cannot zoom in further: the rectangle holds no two distinct "
                           "doubles."));
        return;
    }
    zoom_to(*zoomed);
}

void DiagramZoom::zoom_to(const DiagramRange& range) {
    // Ends the wheel's turn; otherwise a notch soon after would replace this range instead of
    // adding a step.
    wheel_turn_->stop();
    go_to(range, true);
}

void DiagramZoom::zoom_by_wheel(int notches, double rate_fraction, double x_fraction) {
    const DiagramRange scaled =
        scaled_range(range(), wheel_factor(notches), rate_fraction, x_fraction);
    // A notch that changes nothing returns before the timer is touched, so it neither begins nor
    // prolongs a turn.
    if (scaled == range()) {
        return;
    }
    // The first notch of a turn is a new step; the turn's later notches change that step.
    const bool new_step = !wheel_turn_->isActive();
    // Each notch starts the wait afresh: notches at 0, 400 and 800 ms are one turn, and one at
    // 1400 ms begins the next.
    wheel_turn_->start();
    go_to(scaled, new_step);
}

void DiagramZoom::zoom_back() {
    wheel_turn_->stop();
    if (!history_.go_back()) {
        handlers_.noticed(QStringLiteral("Nothing to zoom back to: this is the first range."));
        return;
    }
    handlers_.noticed({});
    changed();
}

void DiagramZoom::show_whole_map() {
    wheel_turn_->stop();
    if (history_.at_whole_map()) {
        handlers_.noticed(QStringLiteral("The whole map is shown already."));
        return;
    }
    // Recorded as a new step, so Zoom Back can return to the range left here.
    go_to(whole_map(), true);
}

}  // namespace cobweb
