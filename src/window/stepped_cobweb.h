#pragma once
// The cobweb drawn step by step: "Step Cobweb" (F10) draws one step of a run from the start
// bar's x0, exactly as b_zeichne would draw it, and "Play Cobweb" (F5) draws the steps at
// 2, 10 or 50 a second ("Play Speed") until F5 again pauses it. The first step clears the
// history as b_zeichne does; the last writes the closing line(s), and the next F10 starts a
// new run. A run that reaches its end leaves exactly b_zeichne's lines and pixels, since both
// run the same CobwebStepper of the core. Moving a bar, b_graph or b_zeichne ends a run where
// it stands. While a run goes on, a ring on the screen marks where its last step met the curve.
//
// Reached through pb's context menu and the window-wide keys F10 and F5. A timer on the event
// thread plays the steps: each takes microseconds.

#include <QObject>
#include <functional>
#include <memory>

#include "model/cobweb_stepper.h"
#include "model/plot_state.h"
#include "plot/raster_surface.h"
#include "text/number_format.h"
#include "widgets/error_report.h"

class QAbstractButton;
class QAction;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

namespace cobweb {

class PlotBox;
class PlotDescription;

class SteppedCobweb : public QObject {
    Q_OBJECT

public:
    // The parts of Form1 a stepped run uses; all of them outlive it. `describe` has pb say
    // again what `description` holds.
    struct Form {
        QWidget& form;
        PlotBox& pb;
        QAbstractButton& b_graph;
        QAbstractButton& b_zeichne;
        const QScrollBar& sb_x;
        const QScrollBar& sb_startx;
        QPlainTextEdit& m_hist;
        const PlotState& state;
        RasterSurface& picture;
        const NumberFormat& number_format;
        PlotDescription& description;
        std::function<void()> describe;
    };

    // The speeds "Play Speed" offers, in steps a second, and the one it starts with.
    static constexpr int speeds[] = {2, 10, 50};
    static constexpr int default_speed = 10;

    // An error of a step goes to `report`, as b_zeichne's does.
    SteppedCobweb(const Form& form, ErrorReporter report);
    ~SteppedCobweb() override;

    // F10: the next step of the run, or the first of a new one when none goes on.
    void step();
    // F5: plays the steps from the next one on, or pauses a run that plays.
    void toggle_play();
    // Leaves the run where it stands: no closing lines, no ring.
    void end_run();

    bool running() const { return run_ != nullptr; }
    bool playing() const;
    int steps_per_second() const { return steps_per_second_; }

private:
    QAction* add_action(const char* name, const QString& text, const QKeySequence& keys,
                        void (SteppedCobweb::*handler)());
    void add_speed_menu();
    void set_speed(int steps_per_second);
    void show_step();
    void play_step();

    Form form_;
    ErrorReporter report_;
    std::unique_ptr<CobwebStepper> run_;
    QTimer* timer_ = nullptr;
    int steps_per_second_ = default_speed;
};

}  // namespace cobweb
