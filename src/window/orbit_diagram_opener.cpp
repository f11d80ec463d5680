#include "window/orbit_diagram_opener.h"

#include <QScrollBar>

#include "diagram_window/orbit_diagram_window.h"
#include "widgets/window_action.h"
#include "window/follow_bars.h"

namespace cobweb {

OrbitDiagramOpener::OrbitDiagramOpener(const Form& form, ErrorReporter report)
    : QObject(&form.form), form_(form), report_(std::move(report)), window_(&form.form) {
    // On the window itself, so the key works wherever the focus is inside it.
    add_window_action(
        form.form, &form.pb,
        {"orbit_diagram", QStringLiteral("Orbit Diagram…"), QKeySequence(Qt::CTRL | Qt::Key_D)},
        [this] { open(); }, report_);
    window_.on_close([this](OrbitDiagramWindow& window) { last_view_ = window.view(); });
}

void OrbitDiagramOpener::open() {
    window_.open([this] { return create_window(); });
}

void OrbitDiagramOpener::set_time_series_opener(OrbitDiagramWindow::RateHandler open_time_series) {
    open_time_series_ = std::move(open_time_series);
}

std::optional<double> OrbitDiagramOpener::neighbouring_rate(double w) const {
    const OrbitDiagramWindow* window = window_.window();
    const DiagramResult* result = window != nullptr ? window->finished_result() : nullptr;
    if (result == nullptr || result->columns.size() < 2) {
        return std::nullopt;
    }
    const std::vector<Orbit>& columns = result->columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        if (columns[column].w == w) {
            return columns[column + 1 < columns.size() ? column + 1 : column - 1].w;
        }
    }
    return std::nullopt;
}

OrbitDiagramWindow* OrbitDiagramOpener::create_window() {
    // Without a parent: a window of its own, not one the desktop keeps above Form1 as its
    // dialog, and whose keys never mix with Form1's. The opener deletes it with Form1.
    auto* window = new OrbitDiagramWindow(
        report_, [bar = &form_.sb_x](int position) { bar->setValue(position); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (last_view_) {
        window->restore_view(*last_view_);
    }
    if (open_time_series_) {
        window->add_time_series_action(open_time_series_);
    }
    follow_bars(*window, form_.sb_x, form_.sb_startx);
    return window;
}

}  // namespace cobweb
