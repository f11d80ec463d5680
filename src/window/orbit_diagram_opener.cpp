#include "window/orbit_diagram_opener.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>

#include "diagram_window/orbit_diagram_window.h"
#include "widgets/guarded_handler.h"

namespace cobweb {

OrbitDiagramOpener::OrbitDiagramOpener(const Form& form, ErrorReporter report)
    : QObject(&form.form), form_(form), report_(std::move(report)) {
    auto* action = new QAction(QStringLiteral("Orbit Diagram…"), this);
    action->setObjectName(QStringLiteral("orbit_diagram"));
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    action->setShortcutVisibleInContextMenu(true);
    // On the window itself, so the key works wherever the focus is inside it.
    form.form.addAction(action);
    form.pb.addAction(action);
    connect(action, &QAction::triggered, this,
            [this] { run_guarded([this] { open(); }, report_); });
    form.form.installEventFilter(this);
}

OrbitDiagramOpener::~OrbitDiagramOpener() {
    delete window_;
}

void OrbitDiagramOpener::open() {
    if (window_ == nullptr) {
        window_ = create_window();
    }
    window_->show();
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->raise();
    window_->activateWindow();
}

OrbitDiagramWindow* OrbitDiagramOpener::create_window() {
    // Without a parent: a window of its own, not one the desktop keeps above Form1 as its
    // dialog, and whose keys never mix with Form1's. The opener deletes it with Form1.
    auto* window = new OrbitDiagramWindow(
        report_, [bar = &form_.sb_x](int position) { bar->setValue(position); });
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->set_rate_position(form_.sb_x.value());
    window->set_start_position(form_.sb_startx.value());
    connect(&form_.sb_x, &QScrollBar::valueChanged, window,
            [window](int position) { window->set_rate_position(position); });
    connect(&form_.sb_startx, &QScrollBar::valueChanged, window,
            [window](int position) { window->set_start_position(position); });
    return window;
}

bool OrbitDiagramOpener::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &form_.form && event->type() == QEvent::Close && window_ != nullptr) {
        window_->close();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cobweb
