#pragma once
// Taking the time series out of its window: Copy Picture (Ctrl+Shift+C), Save Picture As…
// (Ctrl+S, the picture exactly as the core rendered it, as PNG) and Save Table As…
// (Ctrl+Shift+S, the command line's CSV for the same settings). They read the shown result
// and change nothing. The keys work anywhere in the window and are shown in the canvas's
// context menu. While the series is being computed they are disabled, and their tool tips say
// why: what they would take is not there yet.

#include <QObject>
#include <functional>
#include <string>
#include <vector>

#include "time_series_window/series_computation.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

class QAction;

namespace cobweb {

class SeriesSaveActions : public QObject {
public:
    // The result for the window's current settings; none while it is being computed.
    using Source = std::function<const SeriesResult*()>;

    SeriesSaveActions(QWidget& window, QWidget& menu_owner, Source source, ErrorReporter report);

    void set_file_chooser(FileChooser chooser) { choose_file_ = std::move(chooser); }
    void set_available(bool available);

private:
    const SeriesResult& shown_result() const;
    void copy_picture();
    void save_picture();
    void save_table();

    Source source_;
    ErrorReporter report_;
    FileChooser choose_file_;
    std::vector<QAction*> actions_;
};

}  // namespace cobweb
