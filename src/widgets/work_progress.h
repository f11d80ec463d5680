#pragma once
// A long computation's progress beside a window's controls: a bar and a Cancel button that
// show only once the work takes longer than a moment, so that quick work never flickers. The
// bar measures the work done where the work can say how far it is, and is a busy bar where it
// cannot; while it runs it can call back every tick, so that a window shows partial results.

#include <QString>
#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;
class QTimer;

namespace cobweb {

// What a picture window says once its computation was stopped: it keeps its last picture.
QString stopped_notice();

class WorkProgress : public QWidget {
public:
    struct Handlers {
        std::function<void()> cancelled;    // the Cancel button
        std::function<double()> work_done;  // 0 .. 1; none: a busy bar
        std::function<void()> ticked;       // every tick while running; may be none
    };

    WorkProgress(Handlers handlers, QWidget* parent);
    // A busy bar; `cancelled` runs when the Cancel button is pressed.
    WorkProgress(std::function<void()> cancelled, QWidget* parent)
        : WorkProgress(Handlers{std::move(cancelled), {}, {}}, parent) {}

    // Work started: the ticks begin, the bar and the button show after a moment unless stop()
    // comes first.
    void start();
    // It ended, finished or not: bar and button go.
    void stop();
    // Whether the bar and the button show now.
    bool showing() const;

private:
    void tick();

    Handlers handlers_;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* delay_ = nullptr;
    QTimer* poll_ = nullptr;
};

}  // namespace cobweb
