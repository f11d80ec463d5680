// The cascade in the orbit diagram's window: the marks at the doubling rates, the cascade's
// table with its copy, save and zoom, and the colours by period.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <set>
#include <stop_token>

#include "cascade/cascade.h"
#include "cascade/cascade_table.h"
#include "diagram_fixture.h"
#include "diagram_window/cascade_table_window.h"
#include "diagram_window/diagram_files.h"
#include "menu_file_helpers.h"
#include "model/plot_state.h"
#include "orbit/period_colours.h"
#include "output/png_file.h"
#include "support/run_program.h"

namespace cobweb {
namespace {

const Cascade& reference_cascade() {
    static const Cascade cascade = *compute_cascade(cascade_depth_default, std::stop_token{});
    return cascade;
}

// The rate of the cascade's row of this kind and k, as a double.
double rate_of(CascadeRowKind kind, int k) {
    for (const CascadeRow& row : reference_cascade().rows) {
        if (row.kind == kind && row.k == k) {
            return row.rate.to_double();
        }
    }
    throw std::logic_error("no such row");
}

std::size_t row_index(CascadeRowKind kind, int k) {
    const std::vector<CascadeRow>& rows = reference_cascade().rows;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (rows[index].kind == kind && rows[index].k == k) {
            return index;
        }
    }
    throw std::logic_error("no such row");
}

class DiagramCascadeTest : public DiagramTest {
protected:
    void SetUp() override {
        DiagramTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        open_diagram();
        diagram()->set_file_chooser([this](const QString&, const QString&, const QString&) {
            return folder.filePath(QStringLiteral("saved"));
        });
    }

    QAction* action(const char* name) const {
        return diagram()->findChild<QAction*>(QString::fromLatin1(name));
    }

    void zoom_and_wait(const DiagramRange& range) {
        diagram()->zoom_to(range);
        ASSERT_TRUE(wait_for_diagram(*diagram()));
    }

    // Opens the table by its menu entry and waits until it shows the cascade.
    CascadeTableWindow* open_table() {
        action("cascade_table")->trigger();
        auto* table = diagram()->findChild<CascadeTableWindow*>();
        if (table == nullptr || !QTest::qWaitForWindowExposed(table) ||
            !QTest::qWaitFor([&] { return rows()->rowCount() > 0; }, 60'000)) {
            throw std::runtime_error("the cascade's table does not open");
        }
        return table;
    }

    // The table's window made active, with the keyboard on its rows, as a click would.
    void activate_table() {
        QApplication::setActiveWindow(rows()->window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(rows()->window()));
        rows()->setFocus();
    }

    QTableWidget* rows() const {
        return diagram()->findChild<QTableWidget*>(QStringLiteral("cascade_rows"));
    }

    // The picture's columns that hold a pixel in the marks' colour, as the canvas paints them.
    std::set<int> marked_columns() const {
        const QImage painted = canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect area = canvas()->picture_area();
        const DiagramImage* picture = diagram()->shown_picture();
        std::set<int> columns;
        for (int column = 0; column < picture->width; ++column) {
            for (int row = 0; row < picture->height; ++row) {
                if (painted.pixel(area.left() + column, area.top() + row) == doubling_mark_colour) {
                    columns.insert(column);
                    break;
                }
            }
        }
        return columns;
    }

    QTemporaryDir folder;
};

// The column of a `columns`-wide picture of w_low .. w_high whose stretch of rates holds w,
// worked out in the x87's wider arithmetic; the cases keep clear of the stretches' edges.
int expected_column(double w_low, double w_high, int columns, double w) {
    const long double place = (static_cast<long double>(w) - w_low) * columns /
                              (static_cast<long double>(w_high) - w_low);
    const long double column = std::floor(place);
    EXPECT_GT(place - column, 0.01L) << "too near a column's edge to tell";
    EXPECT_LT(place - column, 0.99L) << "too near a column's edge to tell";
    return static_cast<int>(column);
}

TEST_F(DiagramCascadeTest, MarksStandAtTheDoublingRatesInsideTheRangeOnly) {
    // w_2 (period 4 begins) and w_3 (period 8) inside; w_1 = 2 and w_4 = 2.5644... outside.
    const DiagramRange range{2.42, 2.56, 0, 4.0 / 3.0};
    zoom_and_wait(range);
    EXPECT_TRUE(marked_columns().empty());

    press_in_diagram(canvas(), Qt::Key_B, Qt::ControlModifier);
    ASSERT_TRUE(action("period_doublings")->isChecked());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas()->doubling_marks().empty(); }, 60'000));
    const int columns = diagram()->shown_picture()->width;
    const int w2 = expected_column(range.rate_low, range.rate_high, columns,
                                   rate_of(CascadeRowKind::doubling, 2));
    const int w3 = expected_column(range.rate_low, range.rate_high, columns,
                                   rate_of(CascadeRowKind::doubling, 3));
    EXPECT_EQ(canvas()->doubling_marks(), (std::vector<DoublingMark>{{w2, 4}, {w3, 8}}));
    EXPECT_EQ(marked_columns(), (std::set<int>{w2, w3}));

    // The marks follow the range: zoomed onto w_2 alone, only its mark stays, elsewhere.
    const DiagramRange narrower{2.44, 2.46, 0, 4.0 / 3.0};
    zoom_and_wait(narrower);
    const int w2_narrow = expected_column(narrower.rate_low, narrower.rate_high, columns,
                                          rate_of(CascadeRowKind::doubling, 2));
    EXPECT_EQ(marked_columns(), (std::set<int>{w2_narrow}));

    press_in_diagram(canvas(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_FALSE(action("period_doublings")->isChecked());
    EXPECT_TRUE(marked_columns().empty());
}

TEST_F(DiagramCascadeTest, ALabelStandsOnlyBesideItsOwnLineAtEveryWidth) {
    press_in_diagram(canvas(), Qt::Key_B, Qt::ControlModifier);
    // A maximised window at the whole map put "8" against the 16's line and labelled 32 after
    // leaving 16 out.
    for (const int width : {1260, 900, 640}) {
        diagram()->resize(width, diagram()->height());
        ASSERT_TRUE(wait_for_diagram(*diagram())) << width;
        ASSERT_TRUE(QTest::qWaitFor([&] { return !canvas()->doubling_marks().empty(); }, 60'000));
        const std::vector<DoublingMark> marks = canvas()->doubling_marks();
        const std::vector<DoublingLabel> labels = canvas()->doubling_label_places();
        EXPECT_FALSE(labels.empty()) << width << ": the wide-apart first doublings keep theirs";
        for (const DoublingLabel& label : labels) {
            const DoublingMark& own = marks[label.mark];
            EXPECT_EQ(label.left, own.column + doubling_label_offset) << width;
            EXPECT_LT(label.right, diagram()->shown_picture()->width) << width;
            for (const DoublingMark& other : marks) {
                if (&other == &own) {
                    continue;
                }
                const bool clear = other.column < own.column - doubling_label_clearance ||
                                   other.column > label.right + doubling_label_clearance;
                EXPECT_TRUE(clear)
                    << width << ": the label of " << own.period << " at " << own.column
                    << " beside the line of " << other.period << " at " << other.column;
            }
        }
    }
}

TEST_F(DiagramCascadeTest, TableHoldsTheCommandLinesBytesAndCopiesAndSavesThem) {
    const testing::ProgramResult run =
        testing::run_program({"--cascade", "--table", "-"}, folder.path());
    ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    open_table();

    // Each cell is the command line's field: the header's line, then one line per row.
    ASSERT_EQ(rows()->rowCount() + 2, lines.size());  // the last line ends with a newline
    for (int row = 0; row < rows()->rowCount(); ++row) {
        const QList<QByteArray> fields = lines[row + 1].split(',');
        ASSERT_EQ(fields.size(), 6);
        for (int column = 0; column < 6; ++column) {
            EXPECT_EQ(rows()->item(row, column)->text(), QString::fromLatin1(fields[column]))
                << "row " << row << " column " << column;
        }
    }

    // Nothing selected: Copy takes every row, as the command line writes them.
    rows()->clearSelection();
    activate_table();
    QTest::keyClick(rows(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), run.out);

    // Two rows selected: the header and those two lines.
    rows()->selectRow(3);
    rows()->selectionModel()->select(rows()->model()->index(1, 0),
                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keyClick(rows(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toUtf8(),
              lines[0] + '\n' + lines[2] + '\n' + lines[4] + '\n');

    // Save Table As… writes the command line's bytes whatever is selected.
    QTest::keyClick(rows(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(file_bytes(folder.filePath(QStringLiteral("saved"))), run.out);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// The table opens wide enough for every column, so that no key scrolls it sideways, and its
// empty ratios say why they are empty.
TEST_F(DiagramCascadeTest, TableShowsEveryColumnWholeAndSaysWhyRatiosAreBlank) {
    CascadeTableWindow* window = open_table();
    QTest::qWait(50);  // the window takes the width its table asks for
    const auto every_column_whole = [this](const char* when) {
        const int viewport = rows()->viewport()->width();
        for (int column = 0; column < rows()->columnCount(); ++column) {
            const int left = rows()->columnViewportPosition(column);
            EXPECT_GE(left, 0) << "column " << column << " " << when;
            EXPECT_LE(left + rows()->columnWidth(column), viewport)
                << "column " << column << " " << when;
        }
        EXPECT_FALSE(rows()->horizontalScrollBar()->isVisible()) << when;
    };
    every_column_whole("at the start");
    activate_table();
    rows()->setCurrentCell(0, 0);
    QTest::keyClick(rows(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(rows()->currentRow(), rows()->rowCount() - 1);
    every_column_whole("after Ctrl+End");
    // Made as narrow as it goes, the window still shows the table whole.
    window->resize(100, window->height());
    QTest::qWait(50);
    every_column_whole("in the narrowest window");

    const std::size_t s_1 = row_index(CascadeRowKind::superstable, 1);
    const std::size_t w_2 = row_index(CascadeRowKind::doubling, 2);
    const std::size_t s_2 = row_index(CascadeRowKind::superstable, 2);
    for (const int column : {4, 5}) {
        EXPECT_TRUE(rows()
                        ->item(static_cast<int>(s_1), column)
                        ->toolTip()
                        .contains(QStringLiteral("two superstable rates before")));
        EXPECT_TRUE(rows()
                        ->item(static_cast<int>(w_2), column)
                        ->toolTip()
                        .contains(QStringLiteral("superstable rates only")));
        EXPECT_TRUE(rows()->item(static_cast<int>(s_2), column)->toolTip().isEmpty());
        EXPECT_FALSE(rows()->horizontalHeaderItem(column)->toolTip().isEmpty());
    }
    const auto* note = window->findChild<QLabel*>(QStringLiteral("cascade_note"));
    EXPECT_TRUE(note->text().contains(QStringLiteral("two superstable rates")))
        << note->text().toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// The messages of the accessibility machinery while it lives: with a screen reader running,
// each means an object that a reader asked for and could not be told about.
class AccessibilityWarnings {
public:
    AccessibilityWarnings() {
        recorded_ = &messages_;
        previous_ = qInstallMessageHandler(record);
        // As a screen reader's bridge does: every event's object and child are looked up.
        previous_update_ = QAccessible::installUpdateHandler(
            [](QAccessibleEvent* event) { event->accessibleInterface(); });
        QAccessible::setActive(true);
    }
    ~AccessibilityWarnings() {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(previous_update_);
        qInstallMessageHandler(previous_);
        recorded_ = nullptr;
    }
    AccessibilityWarnings(const AccessibilityWarnings&) = delete;
    AccessibilityWarnings& operator=(const AccessibilityWarnings&) = delete;
    const QStringList& messages() const { return messages_; }

private:
    static void record(QtMsgType, const QMessageLogContext& context, const QString& message) {
        if (recorded_ != nullptr && context.category != nullptr &&
            QByteArray(context.category).startsWith("qt.accessibility")) {
            recorded_->append(message);
        }
    }

    static inline QStringList* recorded_ = nullptr;
    QStringList messages_;
    QtMessageHandler previous_ = nullptr;
    QAccessible::UpdateHandler previous_update_ = nullptr;
};

// Calls `use` with the context menu of `target` while it is open, then closes the menu.
void with_open_menu(QWidget* target, const std::function<void(QMenu& menu)>& use) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll.stop();
            use(*menu);
            menu->close();
        }
    });
    poll.start(10);
    const QPoint middle = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, target->mapToGlobal(middle));
    QApplication::sendEvent(target, &event);
}

// Chooses `choice` in the context menu of `target` as a user does: the pointer onto the entry
// first, which makes it the menu's current entry, then the click.
void choose_pointed(QWidget* target, const QString& choice) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            return;
        }
        for (QAction* action : menu->actions()) {
            if (action->text() == choice) {
                QTest::mouseMove(menu, menu->actionGeometry(action).center());
                QTest::qWait(20);
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
    });
    poll.start(10);
    const QPoint middle = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, middle, target->mapToGlobal(middle));
    QApplication::sendEvent(target, &event);
}

TEST_F(DiagramCascadeTest, MenuEntriesLeaveScreenReadersNothingTheyCannotRead) {
    const AccessibilityWarnings warnings;
    choose_pointed(canvas(), QStringLiteral("Cascade…"));
    QTest::qWait(100);
    choose_pointed(canvas(), QStringLiteral("Colour by Period"));
    QTest::qWait(100);
    use_context_menu(canvas(), QStringLiteral("Cascade…"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return rows() != nullptr && rows()->rowCount() > 0; }));
    use_context_menu(canvas(), QStringLiteral("Colour by Period"));
    ASSERT_TRUE(wait_for_diagram(*diagram()));
    use_context_menu(canvas(), QStringLiteral("Period Doublings"));
    QTest::qWait(50);
    EXPECT_TRUE(warnings.messages().isEmpty()) << warnings.messages().join(u'|').toStdString();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
}

// A screen reader finds the menu's entries under the menu itself, by their positions in it.
TEST_F(DiagramCascadeTest, TheContextMenuReadsAsAMenuOfItsEntries) {
    bool opened = false;
    with_open_menu(canvas(), [&opened](QMenu& menu) {
        opened = true;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), QAccessible::PopupMenu);
        const QList<QAction*> entries = menu.actions();
        ASSERT_EQ(reader->childCount(), entries.size());
        for (qsizetype index = 0; index < entries.size(); ++index) {
            SCOPED_TRACE(entries[index]->text().toStdString());
            const QAccessibleInterface* entry = reader->child(static_cast<int>(index));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->role(), entries[index]->isSeparator() ? QAccessible::Separator
                                                                   : QAccessible::MenuItem);
            if (!entries[index]->isSeparator()) {
                EXPECT_EQ(entry->text(QAccessible::Name), entries[index]->text());
            }
        }
    });
    EXPECT_TRUE(opened);
    // The windows that ask to read as windows still do.
    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(diagram());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
}

TEST_F(DiagramCascadeTest, ChoosingARowZoomsAroundItsRateAndBackspaceReturns) {
    const DiagramRange before = diagram()->range();
    open_table();
    struct Case {
        const char* what;
        CascadeRowKind kind;
        int k;
        double neighbour;  // the next rate of the row's ladder, or the previous for the last
        bool double_click;
    };
    const Case cases[] = {
        {"w_2 by Enter, next w_3", CascadeRowKind::doubling, 2,
         rate_of(CascadeRowKind::doubling, 3), false},
        {"w_12, the ladder's last, by a double click", CascadeRowKind::doubling, 12,
         rate_of(CascadeRowKind::doubling, 11), true},
        {"the window's onset, next its superstable rate", CascadeRowKind::window_onset, 1,
         rate_of(CascadeRowKind::window_superstable, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int index = static_cast<int>(row_index(c.kind, c.k));
        activate_table();
        rows()->setCurrentCell(index, 0);
        if (c.double_click) {
            const QRect cell = rows()->visualItemRect(rows()->item(index, 0));
            // A user's double click: a click, then the second press that the system reports as
            // the double click.
            QTest::mouseClick(rows()->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(rows()->viewport(), Qt::LeftButton, {}, cell.center());
        } else {
            QTest::keyClick(rows(), Qt::Key_Return);
        }
        const DiagramRange zoomed = diagram()->range();
        const double w = rate_of(c.kind, c.k);
        const double reach = 3 * std::abs(c.neighbour - w);
        EXPECT_NEAR(zoomed.rate_low, w - reach, 1e-12 * w);
        EXPECT_NEAR(zoomed.rate_high, w + reach, 1e-12 * w);
        EXPECT_LT(zoomed.rate_low, c.neighbour);
        EXPECT_GT(zoomed.rate_high, c.neighbour);
        EXPECT_EQ(zoomed.x_low, whole_map().x_low);
        EXPECT_EQ(zoomed.x_high, whole_map().x_high);
        ASSERT_TRUE(wait_for_diagram(*diagram()));
        EXPECT_EQ(diagram()->finished_result()->job.range, zoomed);

        press_in_diagram(canvas(), Qt::Key_Backspace);
        EXPECT_EQ(diagram()->range(), before);
    }
}

TEST_F(DiagramCascadeTest, ColourByPeriodTintsEachCycleByItsPeriodAndOffKeepsTheGreys) {
    struct Case {
        const char* what;
        DiagramRange range;
        std::uint32_t tint;
    };
    const Case cases[] = {
        {"period 2 around w = 2.3", {2.29, 2.31, 0.3, 1.3}, period_colours[1].colour},
        {"the fixed point around w = 1.5", {1.49, 1.51, 0.9, 1.1}, period_colours[0].colour},
    };
    QAction* colours = action("colour_by_period");
    ASSERT_FALSE(colours->isChecked());
    const QString saved = folder.filePath(QStringLiteral("saved"));
    bar("sb_startx")->setValue(50);  // x0 = 0.5: from 1, every rate stays at the fixed point
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        zoom_and_wait(c.range);
        const CoreDiagram expected = expected_diagram();
        // The text chunks name the shown result; their texts are tested on their own.
        const auto texts = [this](const DiagramImage& picture) {
            return diagram_picture_texts(picture_settings(*diagram()->finished_result(), picture));
        };
        const QByteArray grey_png =
            png_bytes(expected.image.width, expected.image.height, expected.image.pixels.data(),
                      diagram_palette(), texts(expected.image));
        press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(file_bytes(saved), grey_png);

        colours->trigger();
        ASSERT_TRUE(wait_for_diagram(*diagram()));
        const DiagramImage& tinted = *diagram()->shown_picture();
        ASSERT_EQ(tinted.colours, DiagramColours::by_period);
        ASSERT_EQ(tinted.pixels.size(), expected.image.pixels.size());
        std::set<std::uint32_t> drawn;
        for (std::size_t at = 0; at < tinted.pixels.size(); ++at) {
            const bool white = expected.image.pixels[at] == white_pixel;
            EXPECT_EQ(tinted.pixels[at] == white_pixel, white) << at;
            if (!white) {
                drawn.insert(period_palette()[tinted.pixels[at]]);
            }
        }
        EXPECT_EQ(drawn, (std::set<std::uint32_t>{c.tint}));
        EXPECT_TRUE(diagram()->findChild<QWidget*>(QStringLiteral("period_legend"))->isVisible());
        // The saved picture shows the colours too.
        press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(file_bytes(saved), png_bytes(tinted.width, tinted.height, tinted.pixels.data(),
                                               period_palette(), texts(tinted)));

        colours->trigger();
        EXPECT_EQ(diagram()->shown_picture()->pixels, expected.image.pixels);
        EXPECT_EQ(diagram()->shown_picture()->colours, DiagramColours::grey);
        press_in_diagram(canvas(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(file_bytes(saved), grey_png);
        EXPECT_FALSE(diagram()->findChild<QWidget*>(QStringLiteral("period_legend"))->isVisible());
    }
}

}  // namespace
}  // namespace cobweb
