#pragma once
// A long computation's progress beside a window's controls: a busy bar and a Cancel button
// that show only once the work takes longer than a moment, so that quick work never flickers.

#include <QWidget>
#include <functional>

class QProgressBar;
class QPushButton;
class QTimer;

namespace cobweb {

class WorkProgress : public QWidget {
public:
    // `cancelled` runs when the Cancel button is pressed.
    WorkProgress(std::function<void()> cancelled, QWidget* parent);

    // Work started: the bar and the button show after a moment unless stop() comes first.
    void start();
    // It ended, finished or not: bar and button go.
    void stop();
    // Whether the bar and the button show now.
    bool showing() const;

private:
    std::function<void()> cancelled_;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* delay_ = nullptr;
};

}  // namespace cobweb
