/*
 * Adds the cascade's entries to the diagram's context menu and keeps the onsets to be marked.
 * Switching the marks on or opening the table requests the cascade from the shared cache;
 * cascade_ready() then hands the result out, called both directly, for a cascade already known,
 * and by the cache's ready signal. The caller is told through handlers_.changed() and reads the
 * new state back from the accessors.
 */
#include "diagram_window/diagram_cascade_actions.h"

#include <QAction>
#include <QWidget>

#include "diagram_window/cascade_cache.h"
#include "diagram_window/cascade_table_window.h"
#include "widgets/guarded_handler.h"
#include "widgets/window_action.h"

namespace cobweb {

DiagramCascadeActions::DiagramCascadeActions(QWidget& window, QWidget& menu_owner,
                                             Handlers handlers, ErrorReporter report)
    : QObject(&window),
      window_(window),
      handlers_(std::move(handlers)),
      report_(std::move(report)) {
    add_menu_separator(menu_owner);
    // Ctrl+B, for bifurcation: no other key of this window or of the main one uses B.
    doublings_ = add_window_action(
        window, &menu_owner,
        {"period_doublings", QStringLiteral("Period Doublings"),
         QKeySequence(Qt::CTRL | Qt::Key_B)},
        [this] { show_doublings(doublings_->isChecked()); }, report_);
    doublings_->setCheckable(true);
    doublings_->setToolTip(
        QStringLiteral("Mark each rate where the period doubles (and where the period-3 "
                       "window opens and doubles) with a line and its period"));
    add_window_action(
        window, &menu_owner, {"cascade_table", QStringLiteral("Cascade…"), QKeySequence()},
        [this] { open_table(); }, report_);
    colours_ = add_window_action(
        window, &menu_owner,
        {"colour_by_period", QStringLiteral("Colour by Period"), QKeySequence()},
        [this] { handlers_.changed(); }, report_);
    colours_->setCheckable(true);
    // Passing this as the context ends the connection with this object, while the cache is a
    // shared instance that other windows may use.
    connect(&CascadeCache::instance(), &CascadeCache::ready, this,
            guarded_slot([this] { cascade_ready(); }, report_));
}

bool DiagramCascadeActions::doublings_shown() const {
    return doublings_->isChecked();
}

bool DiagramCascadeActions::coloured_by_period() const {
    return colours_->isChecked();
}

void DiagramCascadeActions::restore(bool doublings_shown, bool coloured_by_period) {
    doublings_->setChecked(doublings_shown);
    colours_->setChecked(coloured_by_period);
    // Runs after both boxes are set, so the caller's changed() already sees the restored colours
    // as well.
    show_doublings(doublings_shown);
}

const std::vector<PeriodOnset>& DiagramCascadeActions::onsets() const {
    // The result is a reference, so the off state needs an empty member to refer to; onsets_
    // itself is kept for the next switching on.
    return doublings_shown() ? onsets_ : no_onsets_;
}

void DiagramCascadeActions::set_file_chooser(FileChooser chooser) {
    // Kept for a table opened later, and also passed on to one that is open now.
    choose_file_ = std::move(chooser);
    if (CascadeTableWindow* table = table_.window()) {
        table->set_file_chooser(choose_file_);
    }
}

void DiagramCascadeActions::show_doublings(bool shown) {
    if (shown) {
        CascadeCache::instance().request();
        cascade_ready();  // at once when it is known already
    }
    // Also needed when switching off, to remove the marks, and cascade_ready() returns early while
    // the cascade is still being computed.
    handlers_.changed();
}

void DiagramCascadeActions::open_table() {
    // Asked before open(), which may create the window. Only a new table needs filling here; an
    // open one was served when it was created or is served by the ready signal.
    const bool opened = table_.window() != nullptr;
    table_.open([this] {
        auto* table = new CascadeTableWindow(handlers_.row_chosen, report_, &window_);
        if (choose_file_) {
            table->set_file_chooser(choose_file_);
        }
        return table;
    });
    if (!opened) {
        CascadeCache::instance().request();
        cascade_ready();
    }
}

void DiagramCascadeActions::cascade_ready() {
    const CascadeCache& cache = CascadeCache::instance();
    // May be called at any time and repeatedly: before the cache is done nothing changes, and
    // afterwards the same result is handed out again.
    if (!cache.done()) {
        return;
    }
    if (cache.cascade() != nullptr) {
        onsets_ = period_onsets(*cache.cascade());
    } else if (doublings_shown() && !failure_told_) {
        failure_told_ = true;  // once: the marks stay missing, the box need not come again
        report_(QStringLiteral("The period doublings cannot be marked: ") + cache.failure());
    }
    if (CascadeTableWindow* table = table_.window()) {
        if (cache.cascade() != nullptr) {
            table->show_cascade(*cache.cascade());
        } else {
            table->show_failure(cache.failure());
        }
    }
    if (doublings_shown()) {
        handlers_.changed();
    }
}

}  // namespace cobweb
