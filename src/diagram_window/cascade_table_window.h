#pragma once
// The cascade's rows in a small window of their own: kind, k, period, w, delta and alpha, each
// written as the command line's table writes it. Copy (Ctrl+C) puts the selected rows, or all
// of them, on the clipboard as CSV under the table's header; Save Table As… (Ctrl+Shift+S)
// writes exactly the bytes of `cobweb --cascade --table`. Choosing a row (a double click, or
// Enter) hands its index to the caller, who zooms the diagram there.

#include <QWidget>
#include <functional>
#include <optional>

#include "cascade/cascade.h"
#include "widgets/error_report.h"
#include "widgets/file_chooser.h"

class QLabel;
class QTableWidget;

namespace cobweb {

class PictureActions;

class CascadeTableWindow : public QWidget {
    Q_OBJECT

public:
    using RowChooser = std::function<void(const Cascade& cascade, int row)>;

    CascadeTableWindow(RowChooser choose_row, ErrorReporter report, QWidget* parent);

    // The rows to show, once the cascade is known; until then the window says it is computing.
    void show_cascade(const Cascade& cascade);
    // Computing the cascade failed: the window says why.
    void show_failure(const QString& message);
    void set_file_chooser(FileChooser chooser);

    // The CSV text of the selected rows under the header; of every row when none is selected.
    QString selected_csv() const;

private:
    void build_actions();
    void copy_rows();
    void choose_current_row();
    void fit_to_columns();

    RowChooser choose_row_;
    ErrorReporter report_;
    PictureActions* save_actions_ = nullptr;
    QTableWidget* table_ = nullptr;
    QLabel* note_ = nullptr;
    std::optional<Cascade> cascade_;
};

}  // namespace cobweb
