#include "window/save_copy_actions.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>

#include "model/bar_scale.h"
#include "output/history_text.h"
#include "output/png_file.h"
#include "settings/suggested_file_name.h"
#include "widgets/save_to_file.h"
#include "widgets/window_action.h"
#include "window/memo_history.h"
#include "window/picture_image.h"

namespace cobweb {
namespace {

// What is drawn, as the command line would draw it, when a run of the window's buttons from a
// fresh start draws it; else what it shows, in the words the plot's description uses.
PictureTexts drawn_picture_texts(const PlotDescription& plot) {
    const std::optional<PlotDescription::Run> run = plot.repeatable_run();
    if (!run) {
        return cobweb_picture_texts(plot.text(NumberFormat{}));
    }
    std::optional<int> start;
    if (run->x0) {
        start = nearest_position(start_bar_scale, *run->x0);
    }
    return cobweb_picture_texts(nearest_position(rate_bar_scale, run->w), start, run->iterations);
}

}  // namespace

SaveCopyActions::SaveCopyActions(const Window& window, ErrorReporter report)
    : QObject(&window.form), window_(window), report_(std::move(report)) {
    choose_file_ = save_dialog_over(&window.form);
    // The plot is drawn at once, so the picture is always there to take.
    picture_ = new PictureActions(window.form, &window.pb,
                                  {{},
                                   {},
                                   [this] { return picture_image(window_.picture); },
                                   [this] { return picture_file(); },
                                   {},
                                   {}},
                                  report_);
    // m_hist's menu is its standard one with this entry added when it opens. On the window
    // itself, so the key works wherever the focus is inside it.
    save_history_ = add_window_action(
        window_.form, nullptr,
        {"save_history", QStringLiteral("Save History As…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        [this] { save_history(); }, report_);

    window.pb.setContextMenuPolicy(Qt::ActionsContextMenu);
    window.m_hist.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&window.m_hist, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { show_history_menu(position); });
}

void SaveCopyActions::set_file_chooser(FileChooser chooser) {
    picture_->set_file_chooser(chooser);
    choose_file_ = std::move(chooser);
}

OfferedFile SaveCopyActions::picture_file() const {
    return {QString::fromStdString(
                suggested_picture_name(window_.sb_x.value(), window_.sb_startx.value())),
            png_bytes(window_.picture, drawn_picture_texts(window_.plot))};
}

void SaveCopyActions::save_history() {
    save_to_chosen_file(choose_file_,
                        {QStringLiteral("Save History As…"),
                         QString::fromStdString(suggested_history_name(window_.sb_x.value(),
                                                                       window_.sb_startx.value())),
                         QStringLiteral("Text file (*.txt)")},
                        history_text(history_lines(window_.m_hist)), report_);
}

// The caller owns the menu Qt creates here, hence the unique_ptr. Adding save_history_ does not
// hand it over, so the action outlives each menu and can be added to the next one.
void SaveCopyActions::show_history_menu(const QPoint& position) {
    const std::unique_ptr<QMenu> menu(window_.m_hist.createStandardContextMenu(position));
    menu->setObjectName(QStringLiteral("history_menu"));
    menu->addSeparator();
    menu->addAction(save_history_);
    // A scroll area reports the position relative to its viewport, not its frame. exec() returns
    // only once the menu has closed, so the menu is not deleted while open.
    menu->exec(window_.m_hist.viewport()->mapToGlobal(position));
}

}  // namespace cobweb
