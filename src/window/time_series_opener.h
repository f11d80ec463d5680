#pragma once
// How Form1 reaches the time series: "Time Series…" in pb's context menu and the window-wide
// key Ctrl+T, and "Time Series at This Rate" in the orbit diagram's window. There is one time
// series window; opening it again brings it to the front. It follows the bars: the start bar's
// value is its x0 and the rate bar's its w, except for a rate handed over from the diagram,
// which it keeps until the rate bar moves. Closing Form1 closes it. A window opened again takes
// over the last one's steps and second start.

#include <QObject>
#include <optional>

#include "time_series_window/time_series_window.h"
#include "widgets/error_report.h"
#include "widgets/one_window.h"

class QScrollBar;

namespace cobweb {

class TimeSeriesOpener : public QObject {
    Q_OBJECT

public:
    // The parts of Form1 the time series uses; all of them outlive the opener.
    struct Form {
        QWidget& form;
        QWidget& pb;
        const QScrollBar& sb_x;
        const QScrollBar& sb_startx;
    };

    TimeSeriesOpener(const Form& form, ErrorReporter report);
    // Opens the window, or raises and activates the open one.
    void open();
    // Opens it at rate `w` from the orbit diagram, from the start bar's x0; `neighbour` is the
    // rate of a column beside w's, when known, and decides how many of w's digits it shows.
    void open_at_rate(double w, std::optional<double> neighbour);
    TimeSeriesWindow* window() const { return window_.window(); }

private:
    TimeSeriesWindow* create_window();

    Form form_;
    ErrorReporter report_;
    OneWindow<TimeSeriesWindow> window_;       // goes with Form1
    std::optional<TimeSeriesView> last_view_;  // of the window last closed
};

}  // namespace cobweb
