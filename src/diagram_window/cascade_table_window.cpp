/*
 * Shows the cascade in a table and lets the user copy it, save it or zoom the diagram to a row.
 * The constructor builds an empty table with a waiting note; later show_cascade keeps a copy of
 * the cascade and fills the cells, or show_failure changes the note. Copying, saving and choosing
 * a row all depend on that copy being there. Table row i stands for cascade row i, and both
 * copying and choosing rely on this.
 */
#include "diagram_window/cascade_table_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "cascade/cascade_table.h"
#include "help_window/help_action.h"
#include "settings/suggested_file_name.h"
#include "widgets/guarded_handler.h"
#include "widgets/picture_actions.h"
#include "widgets/window_action.h"
#include "widgets/window_icon.h"

namespace cobweb {
namespace {

// The cells of one row: the CSV row's fields, so the table shows what the file holds.
QStringList row_cells(const CascadeRow& row) {
    // trimmed() drops the line end. split() keeps empty fields, so a row without ratios still has
    // its other cells in the right columns.
    return QString::fromStdString(cascade_table_row(row)).trimmed().split(QLatin1Char(','));
}

// These positions must match both the header labels and the order of the CSV fields.
constexpr int delta_column = 4;
constexpr int alpha_column = 5;

// Why a row has no delta and alpha, for the tool tip and a screen reader of its empty cells:
// both are measured on the superstable rates, each from the two before it.
QString missing_ratio_reason(const CascadeRow& row) {
    if (row.kind == CascadeRowKind::superstable) {
        return QStringLiteral("None: it needs the two superstable rates before this one");
    }
    return QStringLiteral("None: it is measured on the superstable rates only");
}

// Only an empty ratio cell gets a reason; other cells carry just their text. The table takes
// ownership of the item when it is set.
QTableWidgetItem* cell(const CascadeRow& row, int column, const QString& text) {
    auto* item = new QTableWidgetItem(text);
    if (text.isEmpty() && (column == delta_column || column == alpha_column)) {
        item->setToolTip(missing_ratio_reason(row));
        item->setData(Qt::AccessibleTextRole, missing_ratio_reason(row));
    }
    return item;
}

}  // namespace

CascadeTableWindow::CascadeTableWindow(RowChooser choose_row, ErrorReporter report, QWidget* parent)
    : QWidget(parent, Qt::Window), choose_row_(std::move(choose_row)), report_(std::move(report)) {
    setObjectName(QStringLiteral("CascadeTable"));
    setWindowTitle(QStringLiteral("Period-Doubling Cascade"));
    setWindowIcon(program_icon());
    table_ = new QTableWidget(0, 6, this);
    table_->setObjectName(QStringLiteral("cascade_rows"));
    table_->setAccessibleName(QStringLiteral("Cascade rates"));
    table_->setHorizontalHeaderLabels({QStringLiteral("kind"), QStringLiteral("k"),
                                       QStringLiteral("period"), QStringLiteral("w"),
                                       QStringLiteral("δ"), QStringLiteral("α")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The table's own actions form its context menu, so an action added to it appears there too.
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    table_->verticalHeader()->setVisible(false);
    table_->horizontalHeaderItem(delta_column)
        ->setToolTip(QStringLiteral("δ_k = (s_(k−1) − s_(k−2)) / (s_k − s_(k−1)), from the "
                                    "superstable rates s_k: blank where two earlier ones are "
                                    "missing"));
    table_->horizontalHeaderItem(alpha_column)
        ->setToolTip(QStringLiteral("α_k = −d_(k−1) / d_k, d_k = f^(2^(k−1))(x_c) − x_c at s_k, "
                                    "x_c where the map is highest: blank where two earlier "
                                    "superstable rates are missing"));
    table_->setToolTip(
        QStringLiteral("Double-click a row, or press Enter, to zoom the diagram to its rate"));
    note_ = new QLabel(QStringLiteral("Computing the cascade…"), this);
    note_->setObjectName(QStringLiteral("cascade_note"));
    note_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addWidget(note_);
    // The double click has already made its cell the current one, so the mouse and the Enter key
    // can share choose_current_row().
    connect(table_, &QTableWidget::cellDoubleClicked, this,
            guarded_slot([this] { choose_current_row(); }, report_));
    build_actions();
    resize(640, 420);
}

void CascadeTableWindow::build_actions() {
    add_window_action(
        *this, table_,
        {"copy_cascade_rows", QStringLiteral("Copy"), QKeySequence(Qt::CTRL | Qt::Key_C)},
        [this] { copy_rows(); }, report_);
    // The callback that makes the file reads cascade_ without a check, so it may run only while
    // the last callback gives true.
    save_actions_ = new PictureActions(
        *this, table_,
        {QStringLiteral("The cascade is still being computed."),
         QStringLiteral("available when the cascade is computed"),
         {},
         {},
         [this]() -> OfferedFile {
             return {QString::fromStdString(suggested_cascade_table_name(cascade_->depth)),
                     QByteArray::fromStdString(cascade_table(*cascade_))};
         },
         [this] { return cascade_.has_value(); }},
        report_);
    // The widget-only shortcut makes Return zoom just while the table has the focus.
    QAction* zoom = add_window_action(
        *table_, nullptr,
        {"zoom_to_cascade_rate", QStringLiteral("Zoom Diagram to Rate"),
         QKeySequence(Qt::Key_Return), Qt::WidgetShortcut},
        [this] { choose_current_row(); }, report_);
    // Replaces the whole list of shortcuts, so Return is named again beside the keypad's Enter.
    zoom->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    add_close_action(*this, report_);
    add_help_action(*this, *table_, report_, QStringLiteral("Menu in the orbit diagram window"));
}

void CascadeTableWindow::show_cascade(const Cascade& cascade) {
    // A copy, so that later copying, saving and choosing do not depend on the caller's object.
    cascade_ = cascade;
    table_->setRowCount(static_cast<int>(cascade.rows.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const CascadeRow& cascade_row = cascade.rows[static_cast<std::size_t>(row)];
        const QStringList cells = row_cells(cascade_row);
        for (int column = 0; column < table_->columnCount(); ++column) {
            // value() gives an empty text for a missing field. setItem() deletes the item it
            // replaces, so the table can be filled again.
            table_->setItem(row, column, cell(cascade_row, column, cells.value(column)));
        }
    }
    // The columns need their final widths first, because fit_to_columns() adds them up.
    table_->resizeColumnsToContents();
    fit_to_columns();
    // A stop reason takes the place of the explanation of the columns.
    note_->setText(
        cascade.stop_reason.empty()
            ? QStringLiteral("δ and α need the two superstable rates before "
                             "their own, so they start at k = 2; the doubling and "
                             "window rows have none. Logistic r = 1 + w. Rates and ratios as the "
                             "shortest text that reads back as the same double.")
            : QString::fromStdString(cascade.stop_reason));
}

// Example: a frame of 1, a scroll bar of 16 and columns of 500 together give 2 + 16 + 500 = 518.
// The bar's size hint counts even while the bar is hidden.
void CascadeTableWindow::fit_to_columns() {
    // Wide enough for every column beside the vertical scroll bar, so that the table never
    // scrolls sideways: scrolled, Ctrl+End would leave the kind column cut at its left.
    int width = 2 * table_->frameWidth() + table_->verticalScrollBar()->sizeHint().width();
    for (int column = 0; column < table_->columnCount(); ++column) {
        width += table_->columnWidth(column);
    }
    table_->setMinimumWidth(width);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the layout take in the table's new minimum now; otherwise minimumSizeHint() below
    // could still give the old one.
    if (layout() != nullptr) {
        layout()->activate();
    }
    // Only ever widens the window: a width the user has made larger stays, and so does the height.
    resize(std::max(this->width(), minimumSizeHint().width()), height());
}

void CascadeTableWindow::show_failure(const QString& message) {
    // Changes only the note: without a cascade, copying and choosing a row still do nothing.
    note_->setText(message);
}

QString CascadeTableWindow::selected_csv() const {
    if (!cascade_) {
        return {};
    }
    // The set puts the rows in table order, whatever order they were selected in: choosing row 5
    // and then row 2 copies 2 before 5.
    std::set<int> chosen;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        chosen.insert(index.row());
    }
    // With no row selected, the whole table is copied.
    if (chosen.empty()) {
        return QString::fromStdString(cascade_table(*cascade_));
    }
    std::string text = cascade_table_header();
    for (const int row : chosen) {
        text += cascade_table_row(cascade_->rows[static_cast<std::size_t>(row)]);
    }
    return QString::fromStdString(text);
}

void CascadeTableWindow::copy_rows() {
    // Without a cascade the clipboard keeps what it held, rather than being overwritten with an
    // empty text.
    if (cascade_) {
        QGuiApplication::clipboard()->setText(selected_csv());
    }
}

void CascadeTableWindow::set_file_chooser(FileChooser chooser) {
    save_actions_->set_file_chooser(std::move(chooser));
}

void CascadeTableWindow::choose_current_row() {
    const int row = table_->currentRow();
    // currentRow() is -1 when no cell is current, as in a table still empty. The row passed on is
    // also the index into the cascade's rows.
    if (cascade_ && row >= 0 && row < table_->rowCount() && choose_row_) {
        choose_row_(*cascade_, row);
    }
}

}  // namespace cobweb
