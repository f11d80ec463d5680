#pragma once
// The progress of a long computation, beside the steps box: a bar of the work done, which
// shows only once the work takes longer than a moment, and a Cancel button. While it runs it
// calls back every tick, so that the window can show the columns finished so far.

#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;
class QTimer;

namespace cobweb {

class DiagramProgress : public QWidget {
public:
    struct Handlers {
        std::function<double()> work_done;  // 0 .. 1
        std::function<void()> ticked;       // every tick while running
        std::function<void()> cancelled;    // the Cancel button
    };

    DiagramProgress(Handlers handlers, QWidget* parent);

    // A computation started: the ticks begin, the bar and the button show after a moment.
    void start();
    // It ended, finished or not: bar and button go.
    void stop();

private:
    void tick();

    Handlers handlers_;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* delay_ = nullptr;
    QTimer* poll_ = nullptr;
};

}  // namespace cobweb
