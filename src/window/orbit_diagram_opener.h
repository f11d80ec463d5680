#pragma once
// How Form1 reaches the orbit diagram: "Orbit Diagram…" in pb's context menu and the
// window-wide key Ctrl+D. There is one diagram window; opening it again brings it to the
// front. It follows the bars: the start bar's value is its start, the rate bar's its marker,
// and a column chosen there moves the rate bar as the user would. Closing Form1 closes it.
// A window opened again takes over the last one's zoom and steps.

#include <QObject>
#include <optional>

#include "diagram_window/orbit_diagram_window.h"
#include "widgets/error_report.h"
#include "widgets/one_window.h"

class QScrollBar;

namespace cobweb {

class OrbitDiagramOpener : public QObject {
    Q_OBJECT

public:
    // The parts of Form1 the diagram uses; all of them outlive the opener.
    struct Form {
        QWidget& form;
        QWidget& pb;
        QScrollBar& sb_x;
        const QScrollBar& sb_startx;
    };

    OrbitDiagramOpener(const Form& form, ErrorReporter report);
    // Opens the window, or raises and activates the open one.
    void open();
    OrbitDiagramWindow* window() const { return window_.window(); }
    // What "Time Series at This Rate" in the diagram's window does with a column's rate.
    void set_time_series_opener(OrbitDiagramWindow::RateHandler open_time_series);
    // The rate of a column beside the one whose rate is `w` in the diagram shown, which tells
    // how many of w's digits tell its column apart; none without a finished diagram holding w.
    std::optional<double> neighbouring_rate(double w) const;

private:
    OrbitDiagramWindow* create_window();

    Form form_;
    ErrorReporter report_;
    OneWindow<OrbitDiagramWindow> window_;  // goes with Form1
    std::optional<DiagramView> last_view_;  // of the window last closed
    OrbitDiagramWindow::RateHandler open_time_series_;
};

}  // namespace cobweb
