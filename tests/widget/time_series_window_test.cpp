// The time series' window opened from Form1 and from the orbit diagram: opening and raising,
// following the bars, the values and files against the core's and the command line's, zooming
// in n, the pointer's 17 digits, a rate from the diagram, and what computing and cancelling
// leave enabled and shown.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "diagram_fixture.h"
#include "menu_file_helpers.h"
#include "model/plot_state.h"
#include "output/png_file.h"
#include "plot/pixel_font.h"
#include "support/png_chunks.h"
#include "support/run_program.h"
#include "text/number_text.h"
#include "text/rate_text.h"
#include "text/round_trip_text.h"
#include "time_series/step_text.h"
#include "time_series/time_series_image.h"
#include "time_series/time_series_table.h"
#include "time_series_window/series_canvas.h"
#include "time_series_window/time_series_window.h"
#include "window/time_series_opener.h"

namespace cobweb {
namespace {

// The choices' places in the second start's box.
constexpr int no_second_start = 0;
// One index serves both the combo box and second_start_choice(), so a test can set the box and
// work out the expected offset from the same number. Reordering the choices means changing these
// constants.
constexpr int offset_1e_12 = 10;
constexpr int next_double_above = 14;

// Null both when the form has no opener and when the opener has no window at the moment. Look the
// window up afresh after closing or opening it rather than keeping the pointer.
TimeSeriesWindow* series_window_of(const TForm1& form) {
    const auto* opener = form.findChild<TimeSeriesOpener*>();
    return opener != nullptr ? opener->window() : nullptr;
}

// finished_result() is null while a series is being computed. qWaitFor runs the event loop,
// through which the result arrives, so a plain sleep would not do in its place. After 60 seconds
// it gives up and returns false.
bool wait_for_series(const TimeSeriesWindow& window) {
    return QTest::qWaitFor([&] { return window.finished_result() != nullptr; }, 60'000);
}

// Drives the window the way a user does, through its widgets and keys, and compares what it holds
// with results computed directly by the core. The helpers look the window and its parts up at each
// call, so they work on a reopened window too, but they need one to be open. They throw instead of
// using ASSERT_ macros, which only fit functions returning void; googletest reports the exception
// as the test's failure.
class TimeSeriesWindowTest : public DiagramTest {
protected:
    TimeSeriesWindow* series_window() const { return series_window_of(*form); }
    template <typename Control>
    Control* part(const char* name) const {
        // Parts are found by Qt object name and type together, so renaming a widget or an action
        // in the window breaks the tests here at run time, not at compile time.
        auto* found = series_window()->findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) {
            throw std::runtime_error(std::string("no part named ") + name);
        }
        return found;
    }
    SeriesCanvas* series_canvas() const { return part<SeriesCanvas>("series"); }
    QSpinBox* steps() const { return part<QSpinBox>("steps"); }
    QComboBox* second_start() const { return part<QComboBox>("second_start"); }
    QAction* action(const char* name) const { return part<QAction>(name); }

    // Ctrl+T in the active Form1; returns the window once it shows its series.
    TimeSeriesWindow* open_series() {
        // Qt delivers a shortcut only in the active window, so the form has to be active before
        // the key is sent. This matters most on a second call, when the time series window may
        // have taken the activation.
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get())) {
            throw std::runtime_error("Form1 does not become active");
        }
        QTest::keyClick(bar("sb_x"), Qt::Key_T, Qt::ControlModifier);
        TimeSeriesWindow* window = series_window();
        if (window == nullptr || !QTest::qWaitForWindowExposed(window) ||
            !wait_for_series(*window)) {
            throw std::runtime_error("the time series does not open");
        }
        // Only windows opened through this helper get the file chooser. A test that opens the
        // window another way, as from the orbit diagram, has to call answer_saves() itself before
        // it saves.
        answer_saves(*window);
        return window;
    }

    // Every save asked of `window` goes to "saved" in the test's folder.
    void answer_saves(TimeSeriesWindow& window) {
        // The chosen path has no extension, so the format of a save comes from the action used and
        // not from the name. The name the window proposed is kept in suggested_, where a test can
        // check its ending. The lambda holds the fixture's pointer, so it must not be called after
        // the test ends.
        window.set_file_chooser([this](const QString&, const QString& suggested, const QString&) {
            suggested_ = suggested;
            return folder_.filePath(QStringLiteral("saved"));
        });
    }

    // A change of settings clears the finished result at once, so calling this straight after
    // setValue() waits for the new series and can't return the old one. The reference points at
    // the window's own result: copy it where it must outlast a further change, as the zoom and
    // cancel tests do.
    const SeriesResult& shown() const {
        if (!wait_for_series(*series_window())) {
            throw std::runtime_error("the time series is not shown");
        }
        return *series_window()->finished_result();
    }

    // The canvas point over column x of the picture, y rows from its top.
    static QPoint canvas_point(int x, int y) {
        return SeriesCanvas::picture_origin() + QPoint(x, y);
    }

    QByteArray saved_by(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        // The old file goes first, so that a save that writes nothing can't pass with the bytes of
        // the one before.
        QFile::remove(folder_.filePath(QStringLiteral("saved")));
        series_window()->activateWindow();
        if (!QTest::qWaitForWindowActive(series_window())) {
            throw std::runtime_error("the time series window does not become active");
        }
        series_canvas()->setFocus();
        // The file is read right after the key click with no waiting, so the save has to be
        // finished by the time the key has been handled.
        QTest::keyClick(series_canvas(), key, modifiers);
        return file_bytes(folder_.filePath(QStringLiteral("saved")));
    }

    // Holds the saved file and is also the directory the command line program runs in, so that
    // relative names such as cli.png land here. QTemporaryDir removes it with the fixture.
    QTemporaryDir folder_;
    QString suggested_;
};

// Follows one window through its life: opened from Form1, raised by a second Ctrl+T, closed alone,
// reopened, and finally closed along with Form1.
TEST_F(TimeSeriesWindowTest, CtrlTOpensOneWindowThatClosesWithForm1) {
    const QStringList menu = use_context_menu(control<QWidget>("pb"), QString());
    EXPECT_TRUE(menu.contains(QStringLiteral("Time Series…\tCtrl+T")))
        << menu.join(" | ").toStdString();
    TimeSeriesWindow* window = open_series();
    EXPECT_EQ(window->windowTitle(), "Time Series");
    EXPECT_EQ(steps()->value(), time_series_steps_default);
    EXPECT_EQ(steps()->minimum(), time_series_window_steps_min);
    EXPECT_EQ(steps()->maximum(), time_series_steps_max);
    EXPECT_EQ(open_series(), window) << "opening again raises the same window";
    // The settings outlive the window while the program runs.
    steps()->setValue(250);
    second_start()->setCurrentIndex(offset_1e_12);
    window->close();
    QApplication::processEvents();
    // The opener has let go of the closed window, so the one opened next is a new object, and the
    // 250 steps and the second start it shows must have been kept somewhere outside the window.
    ASSERT_EQ(series_window(), nullptr);
    open_series();
    EXPECT_EQ(steps()->value(), 250);
    EXPECT_EQ(second_start()->currentIndex(), offset_1e_12);
    // A QPointer turns null if the window is deleted, where a raw pointer would dangle. Closing
    // the form may either delete the window or just hide it; the check below accepts both.
    QPointer<TimeSeriesWindow> open = series_window();
    form->close();
    QApplication::processEvents();
    EXPECT_TRUE(open.isNull() || !open->isVisible());
}

TEST_F(TimeSeriesWindowTest, ShowsTheCoresSeriesAndPictureForTheBars) {
    bar("sb_x")->setValue(580);      // w = 2.9
    bar("sb_startx")->setValue(37);  // x0 = 0.37
    open_series();
    const struct {
        int steps;
        int choice;
    } settings[] = {{100, no_second_start}, {3000, offset_1e_12}, {777, next_double_above}};
    // Two controls change before each wait, so the result must belong to both settings together. A
    // result computed for the new step count with the previous second start would fail the
    // comparison with the core's series.
    for (const auto& setting : settings) {
        steps()->setValue(setting.steps);
        second_start()->setCurrentIndex(setting.choice);
        const SeriesResult& result = shown();
        const double offset =
            second_start_offset(second_start_choice(setting.choice), start_from_position(37));
        const TimeSeries expected = compute_time_series(
            {rate_from_position(580), start_from_position(37), setting.steps, offset});
        EXPECT_EQ(result.series->values, expected.values) << setting.steps;
        EXPECT_EQ(result.series->offset_values, expected.offset_values) << setting.steps;
        EXPECT_EQ(result.series->distances, expected.distances) << setting.steps;
        // The picture's layout depends on its size and its numbers on the separator. The expected
        // picture is therefore drawn at the canvas' present size and in the system's number
        // format; otherwise equal series would still give different pixels.
        const QSize size = series_canvas()->picture_size();
        const TimeSeriesPicture picture = render_time_series(
            expected, all_steps(expected), size.width(), size.height(), system_number_format());
        EXPECT_TRUE(result.picture.image.pixels == picture.image.pixels) << setting.steps;
    }
}

TEST_F(TimeSeriesWindowTest, SavedTableAndPictureAreTheCommandLinesBytes) {
    bar("sb_x")->setValue(513);       // w = 2.565
    bar("sb_startx")->setValue(150);  // x0 = 1.5
    open_series();
    // Each round saves a table and a picture from the window, has the command line program make
    // both from the same numbers, and compares them byte for byte.
    for (const int choice : {no_second_start, offset_1e_12, next_double_above}) {
        second_start()->setCurrentIndex(choice);
        steps()->setValue(1234);
        const SeriesResult& result = shown();
        // The bytes are taken into memory here because the next save goes to the same path and
        // replaces this file.
        const QByteArray table = saved_by(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(suggested_.endsWith(QStringLiteral(".csv"))) << suggested_.toStdString();
        const QByteArray picture = saved_by(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(suggested_.endsWith(QStringLiteral(".png"))) << suggested_.toStdString();

        // With "-" the table goes to standard output, which is compared as run.out, and the
        // picture goes to cli.png. The size has to be the window picture's own, since a different
        // one would change the layout and so the bytes.
        QStringList arguments = {QStringLiteral("--rate"),
                                 QStringLiteral("2.565"),
                                 QStringLiteral("--start"),
                                 QStringLiteral("1.5"),
                                 QStringLiteral("--steps"),
                                 QStringLiteral("1234"),
                                 QStringLiteral("--time-series"),
                                 QStringLiteral("cli.png"),
                                 QStringLiteral("--table"),
                                 QStringLiteral("-"),
                                 QStringLiteral("--size"),
                                 QStringLiteral("%1x%2")
                                     .arg(result.picture.image.width)
                                     .arg(result.picture.image.height)};
        // For the next double above 1.5 the offset is 2^-52, about 2.2e-16. Fewer digits could
        // read back as another double and start another orbit. With no second start the offset is
        // 0 and the option is left out.
        if (result.job.request.offset != 0) {
            // The offset as its shortest text, which the command line reads back exactly.
            arguments << QStringLiteral("--offset")
                      << QString::fromStdString(shortest_text(result.job.request.offset, {}));
        }
        const testing::ProgramResult run = testing::run_program(arguments, folder_.path());
        ASSERT_EQ(run.exit_code, 0) << run.error.toStdString();
        EXPECT_EQ(table, run.out) << "choice " << choice;
        EXPECT_EQ(picture, file_bytes(folder_.filePath(QStringLiteral("cli.png"))))
            << "choice " << choice;
        // Its options draw it again.
        const testing::PngChunks chunks = testing::png_chunks(picture);
        // Asserted rather than expected, because at() below would throw if the text were absent.
        // The options are run again under another output name, so again.png can't be mistaken for
        // the cli.png already in the folder.
        ASSERT_EQ(chunks.texts.count("cobweb options"), 1U) << "choice " << choice;
        const testing::ProgramResult again = testing::run_program(
            testing::reproducing_arguments(chunks.texts.at("cobweb options"), "again.png"),
            folder_.path());
        ASSERT_EQ(again.exit_code, 0) << again.error.toStdString();
        EXPECT_EQ(picture, file_bytes(folder_.filePath(QStringLiteral("again.png"))))
            << "choice " << choice;
    }
    // Zoomed into its steps, the picture names them; the command line draws every step only.
    bar("sb_startx")->setValue(50);  // from x0 = 0.5 the orbit stays, all 1234 steps
    // Waits for the series of the new start, so that the zoom is asked of a finished series that
    // really has the steps 100 to 300.
    shown();
    series_window()->zoom_to(StepRange{100, 300});
    shown();
    const testing::PngChunks zoomed = testing::png_chunks(saved_by(Qt::Key_S, Qt::ControlModifier));
    EXPECT_TRUE(zoomed.texts.at("Description").find(", steps 100 to 300, ") != std::string::npos)
        << zoomed.texts.at("Description");
    EXPECT_EQ(zoomed.texts.count("cobweb options"), 0U);
}

TEST_F(TimeSeriesWindowTest, ASecondStartBeyondTheStartBarIsLeftOutAndSaid) {
    bar("sb_startx")->setValue(200);  // x0 = 2
    TimeSeriesWindow* window = open_series();
    // At 2 the next double is 2^-51 further on, so even the smallest second start is outside the
    // bar's range. The window then still computes and shows the first orbit, only without offset
    // values, and gives the reason in its text line.
    for (const int choice : {offset_1e_12, next_double_above}) {
        second_start()->setCurrentIndex(choice);
        EXPECT_FALSE(shown().series->has_offset()) << choice;
        EXPECT_TRUE(window->text_line().contains(QStringLiteral("outside 0 to 2")))
            << window->text_line().toStdString();
    }
    // The box still stands on the next double from the loop's last round. Moving the bar to 1.99
    // is enough to bring the second orbit back, with no new choice made.
    bar("sb_startx")->setValue(199);
    EXPECT_TRUE(shown().series->has_offset());
    // Element 0 holds the second start itself, before any step has been taken.
    EXPECT_EQ(shown().series->offset_values[0], std::nextafter(1.99, 3.0));
    EXPECT_FALSE(window->text_line().contains(QStringLiteral("outside")));
}

TEST_F(TimeSeriesWindowTest, FollowsBothBars) {
    TimeSeriesWindow* window = open_series();
    for (const auto& [rate, start] : {std::pair{600, 200}, {0, 0}, {455, 3}}) {
        bar("sb_x")->setValue(rate);
        bar("sb_startx")->setValue(start);
        // The window's rate and start are read before shown() waits, so they must follow the bars
        // at once, while the series itself arrives later.
        EXPECT_EQ(window->rate(), rate_from_position(rate));
        EXPECT_EQ(window->start(), start_from_position(start));
        const TimeSeries& series = *shown().series;
        EXPECT_EQ(series.request.rate, rate_from_position(rate));
        EXPECT_EQ(series.request.start, start_from_position(start));
        EXPECT_EQ(series.values,
                  compute_time_series({rate_from_position(rate), start_from_position(start),
                                       time_series_steps_default, 0})
                      .values);
    }
}

TEST_F(TimeSeriesWindowTest, DragWheelBackspaceAndHomeZoomInN) {
    TimeSeriesWindow* window = open_series();
    steps()->setValue(400);
    // A copy, since each zoom replaces the window's result, while this layout and series are still
    // needed to work out what the zoomed pictures should be.
    const SeriesResult whole = shown();
    const PixelRect area = whole.picture.layout.series;
    // Maps pixel columns to steps and back for one area and one range. The expected ranges come
    // from this mapping and not from fixed numbers, because the picture's width depends on the
    // window. Here the drag from a quarter to half of the width covers roughly steps 100 to 200 of
    // 400.
    const StepColumns columns(area, whole.picture.steps);
    const int y = area.top + area.height / 2;
    const int from = area.left + area.width / 4;
    const int to = area.left + area.width / 2;
    QTest::mousePress(series_canvas(), Qt::LeftButton, {}, canvas_point(from, y));
    QTest::mouseMove(series_canvas(), canvas_point(to, y));
    QTest::mouseRelease(series_canvas(), Qt::LeftButton, {}, canvas_point(to, y));
    const StepRange dragged{columns.step_at(from), columns.step_at(to)};
    EXPECT_EQ(shown().picture.steps, dragged);
    // The picture is the core's for those steps.
    const QSize size = series_canvas()->picture_size();
    EXPECT_TRUE(shown().picture.image.pixels == render_time_series(*whole.series, dragged,
                                                                   size.width(), size.height(),
                                                                   system_number_format())
                                                    .image.pixels);

    const QPoint at = canvas_point(to, y);
    // An angle delta of 120 is one notch of an ordinary wheel, which matches the 1 handed to
    // wheeled_steps() below.
    QWheelEvent wheel(at, series_canvas()->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(series_canvas(), &wheel);
    // After the drag the same pixel column stands for another step, so the mapping has to be
    // rebuilt for the dragged range. The whole picture's mapping would give the wheel's zoom a
    // wrong centre.
    const StepColumns dragged_columns(area, dragged);
    EXPECT_EQ(shown().picture.steps, *wheeled_steps(dragged, 400, dragged_columns.step_at(to), 1));

    series_canvas()->setFocus();
    // The wheel's zoom is one entry in the history, so a single Backspace takes back the wheel and
    // leaves the drag in force.
    QTest::keyClick(series_canvas(), Qt::Key_Backspace);
    EXPECT_EQ(shown().picture.steps, dragged);
    QTest::keyClick(series_canvas(), Qt::Key_Home);
    EXPECT_EQ(shown().picture.steps, (StepRange{0, 400}));
    EXPECT_FALSE(action("all_steps")->isEnabled());
    // A new N starts from all its steps.
    window->zoom_to(StepRange{5, 9});
    EXPECT_EQ(shown().picture.steps, (StepRange{5, 9}));
    // The range 5 to 9 would still fit into 50 steps. Showing 0 to 50 therefore means that the
    // zoom was dropped, not merely cut to the new length.
    steps()->setValue(50);
    EXPECT_EQ(shown().picture.steps, (StepRange{0, 50}));
}

TEST_F(TimeSeriesWindowTest, PointerAndCursorNameTheStepWithSeventeenDigits) {
    bar("sb_x")->setValue(600);
    bar("sb_startx")->setValue(30);
    TimeSeriesWindow* window = open_series();
    second_start()->setCurrentIndex(next_double_above);
    const SeriesResult& result = shown();
    const PixelRect area = result.picture.layout.series;
    const StepColumns columns(area, result.picture.steps);
    const int x = area.left + area.width * 2 / 3;
    // Only the column decides the step; five rows below the top is just a point inside the plotted
    // area.
    QTest::mouseMove(series_canvas(), canvas_point(x, area.top + 5));
    const std::int64_t step = columns.step_at(x);
    const auto n = static_cast<std::size_t>(step);
    const QString line = window->text_line();
    // The text line has several lines, so $ needs the multiline option to match at the end of the
    // step's own line. \S+ takes a number in either the fixed or the scientific form.
    static const QRegularExpression named(
        QStringLiteral("n = (\\d+): x_n = (\\S+), x'_n = (\\S+), \\|x_n - x'_n\\| = (\\S+)$"),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = named.match(line);
    ASSERT_TRUE(match.hasMatch()) << line.toStdString();
    EXPECT_EQ(match.captured(1).toLongLong(), step);
    const struct {
        int group;
        double value;
    } values[] = {{2, result.series->values[n]},
                  {3, result.series->offset_values[n]},
                  {4, result.series->distances[n]}};
    for (const auto& [group, value] : values) {
        const QString text = match.captured(group);
        // 17 significant digits, which read back as the very double.
        QString digits = text.section(u'e', 0, 0);
        // Leaves only the significant digits: the exponent is already cut off, then the point
        // goes, then the leading zeros. "0.50000000000000011" becomes "50000000000000011", 17
        // digits. The point must go before the zeros, or the zeros right after it in "0.012" would
        // survive the last step.
        digits.remove(u'.');
        digits.remove(QRegularExpression(QStringLiteral("^0+")));
        EXPECT_EQ(digits.size(), 17) << text.toStdString();
        EXPECT_EQ(std::strtod(text.toLatin1().constData(), nullptr), value) << text.toStdString();
    }
    // The keyboard cursor names steps the same way.
    series_canvas()->setFocus();
    // Takes the pointer off the canvas, so that the step named next is the keyboard cursor's and
    // not the pointer's.
    QTest::mouseMove(series_canvas(), QPoint(-5, -5));
    QTest::keyClick(series_canvas(), Qt::Key_Right);
    // The two key presses together bring the cursor to step 10, the step whose text is looked for
    // below.
    QTest::keyClick(series_canvas(), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(window->text_line().contains(
        QString::fromStdString(step_text(*result.series, 10, system_number_format()))))
        << window->text_line().toStdString();
}

TEST_F(TimeSeriesWindowTest, DiagramHandsOverTheColumnsExactRateUntilTheRateBarMoves) {
    bar("sb_startx")->setValue(50);
    OrbitDiagramWindow* diagram_window = open_diagram();
    diagram_window->zoom_to({2.55, 2.58, 0, 1.4});
    ASSERT_TRUE(wait_for_diagram(*diagram_window));
    const DiagramResult& diagram_result = *diagram_window->finished_result();
    const int column = column_count(diagram_result) / 3;
    const double w = diagram_result.columns[static_cast<std::size_t>(column)].w;
    // Bar positions are 0.005 apart, and a third of the way from 2.55 to 2.58 is close to 2.56,
    // which is position 512. If the column's rate were exactly a bar position, a rate rounded to
    // the bar would pass the checks below unnoticed.
    ASSERT_NE(w, rate_from_position(nearest_rate_position_exactly(w))) << "no bar position";
    // Before any column is pointed at, the key says what it needs.
    press_in_diagram(canvas(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(series_window(), nullptr);
    EXPECT_TRUE(diagram_window->text_line().contains(QStringLiteral("Point at a column")));
    const QStringList menu = use_context_menu(canvas(), QString());
    EXPECT_TRUE(menu.contains(QStringLiteral("Time Series at This Rate\tCtrl+T")))
        << menu.join(" | ").toStdString();
    // Pointing at the column is what selects the rate; the same key that only gave a hint before
    // now opens the window.
    QTest::mouseMove(canvas(), picture_point(column, 10));
    press_in_diagram(canvas(), Qt::Key_T, Qt::ControlModifier);

    TimeSeriesWindow* window = series_window();
    ASSERT_NE(window, nullptr);
    // Compared exactly: the window must hold the column's own double, not one read back from a
    // shortened text or rounded to the bar.
    EXPECT_EQ(window->rate(), w);
    EXPECT_FALSE(window->follows_bars());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("from the orbit diagram")));
    // The rate to the digits that tell its column from the next; all of them on demand.
    const NumberFormat format = system_number_format();
    // The right-hand neighbour exists because the chosen column lies a third of the way across.
    const double neighbour = diagram_result.columns[static_cast<std::size_t>(column) + 1].w;
    const std::string short_form = telling_rate_text(w, {&neighbour, 1}, format);
    // Makes sure that the short form really drops digits. If it were as long as the full text, the
    // next check could not tell which of the two the window shows.
    EXPECT_LT(short_form.size(), shortest_text(w, format).size()) << short_form;
    EXPECT_TRUE(window->text_line().contains(
        QStringLiteral("w = %1 (r = %2) from the orbit diagram")
            .arg(QString::fromStdString(short_form),
                 QString::fromStdString(textbook_rate_text(short_form, format)))))
        << window->text_line().toStdString();
    EXPECT_TRUE(part<QLabel>("text_line")
                    ->toolTip()
                    .contains(QStringLiteral("w = %1 exactly")
                                  .arg(QString::fromStdString(shortest_text(w, format)))))
        << part<QLabel>("text_line")->toolTip().toStdString();
    // The copied text must read back as the very same double, so it can't be the short form from
    // the text line.
    action("copy_rate")->trigger();
    EXPECT_EQ(std::strtod(QApplication::clipboard()->text().toLatin1().constData(), nullptr), w)
        << QApplication::clipboard()->text().toStdString();
    ASSERT_TRUE(wait_for_series(*window));
    EXPECT_EQ(window->finished_result()->series->values,
              compute_time_series({w, 0.5, time_series_steps_default, 0}).values);
    // A saved picture names the exact rate; the command line takes bar values only.
    answer_saves(*window);
    const testing::PngChunks chunks = testing::png_chunks(saved_by(Qt::Key_S, Qt::ControlModifier));
    // rfind with position 0 can match only at the start, so this tests that the description begins
    // with the exact rate and the start.
    EXPECT_EQ(chunks.texts.at("Description").rfind("w = " + round_trip_text(w) + ", x0 = 0.5,", 0),
              0U)
        << chunks.texts.at("Description");
    EXPECT_EQ(chunks.texts.count("cobweb options"), 0U);

    // The start bar keeps the diagram's rate; the rate bar returns to following the bars.
    bar("sb_startx")->setValue(60);
    EXPECT_EQ(window->rate(), w);
    EXPECT_EQ(window->start(), 0.6);
    // The value has to change, since a Qt slider or spin box set to the value it already has emits
    // no signal, and the window would go on with the diagram's rate.
    bar("sb_x")->setValue(bar("sb_x")->value() + 1);
    EXPECT_TRUE(window->follows_bars());
    EXPECT_EQ(window->rate(), rate_from_position(bar("sb_x")->value()));
    EXPECT_EQ(window->windowTitle(), "Time Series");
}

TEST_F(TimeSeriesWindowTest, TakingOutWaitsForTheSeriesAndCancelKeepsThePictureBefore) {
    TimeSeriesWindow* window = open_series();
    // A copy, because the window gives out no finished result during the next computation, and the
    // picture after the cancel is compared with this one.
    const SeriesResult before = shown();
    for (const char* name : {"copy_picture", "save_picture", "save_table"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
    window->activateWindow();
    // The Escape and copy keys sent below belong to this window, so it has to be active first;
    // open_series() waits only until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    series_canvas()->setFocus();
    steps()->setValue(1'000'000);
    // The result comes through the event queue, which has not run yet.
    ASSERT_TRUE(window->computing());
    // While computing, no finished result is given out, not even the earlier one, and the three
    // actions that take data out of the window are disabled along with it.
    EXPECT_EQ(window->finished_result(), nullptr);
    for (const char* name : {"copy_picture", "save_picture", "save_table"}) {
        EXPECT_FALSE(action(name)->isEnabled()) << name;
    }
    EXPECT_TRUE(action("cancel_computation")->isEnabled());
    // Cancelling takes effect while the key is handled. No event loop runs between the key and the
    // checks, so the earlier result has to be back at once.
    QTest::keyClick(series_canvas(), Qt::Key_Escape);
    EXPECT_FALSE(window->computing());
    ASSERT_NE(window->finished_result(), nullptr);
    EXPECT_TRUE(window->finished_result()->picture.image.pixels == before.picture.image.pixels);
    EXPECT_EQ(window->finished_result()->series->values, before.series->values);
    EXPECT_EQ(steps()->value(), time_series_steps_default) << "the box shows the kept N";
    EXPECT_TRUE(window->text_line().contains(QStringLiteral("Stopped")));
    for (const char* name : {"copy_picture", "save_picture", "save_table"}) {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
    }
    // A copy is the shown picture's pixels.
    series_canvas()->setFocus();
    QTest::keyClick(series_canvas(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_EQ(copied.width(), before.picture.image.width);
    // The picture stores one palette index per pixel, whereas the clipboard holds an image with
    // real colours, so the index is looked up in the palette before comparing. One corner pixel
    // stands for the rest.
    const std::uint8_t colour = before.picture.image.pixels[0];
    EXPECT_EQ(copied.pixel(0, 0), time_series_palette()[colour]);
}

TEST_F(TimeSeriesWindowTest, ThePictureShowsItsFocusAndTakesTheZoomKeys) {
    TimeSeriesWindow* window = open_series();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Read after the window became active: a widget's palette follows its activation, and the
    // highlight of an inactive window can be another colour.
    const QColor frame = series_canvas()->palette().color(QPalette::Highlight);
    // Draws the canvas afresh at each call and looks at the middle of its second row, which
    // belongs to the focus frame and not to the picture.
    const auto framed = [&] {
        return QColor(series_canvas()->grab().toImage().pixel(series_canvas()->width() / 2, 1)) ==
               frame;
    };
    steps()->setFocus();
    EXPECT_FALSE(framed()) << "no frame while the steps box has the keys";
    // Shift+Tab from the steps box has to land on the canvas, so this also fixes that the canvas
    // comes right before the box in the tab order.
    QTest::keyClick(steps(), Qt::Key_Backtab);
    ASSERT_TRUE(series_canvas()->hasFocus());
    EXPECT_TRUE(framed());
    window->zoom_to(StepRange{10, 20});
    ASSERT_EQ(shown().picture.steps, (StepRange{10, 20}));
    QTest::keyClick(series_canvas(), Qt::Key_Home);
    EXPECT_EQ(shown().picture.steps, (StepRange{0, 100})) << "Home reaches the picture";
}

TEST_F(TimeSeriesWindowTest, ScreenReadersHearWhatItShows) {
    TimeSeriesWindow* window = open_series();
    // The description names the steps of the series, so it is read only when the series is
    // finished.
    shown();
    EXPECT_EQ(series_canvas()->accessibleName(), "Time series");
    EXPECT_TRUE(series_canvas()->accessibleDescription().startsWith(
        QStringLiteral("x_n against n for steps 0 to 100 of 100")))
        << series_canvas()->accessibleDescription().toStdString();
    EXPECT_EQ(steps()->accessibleName(), "Steps N");
    EXPECT_EQ(second_start()->accessibleName(), "Second start");
    // What a screen reader is told, not only the widget's property: the box's name stays
    // its own whichever choice it shows, and its value is the choice.
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(second_start());
    // Asserted because the interface pointer is used directly below and can be null when Qt has no
    // accessible interface for the widget.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), "Second start");
    EXPECT_EQ(box->text(QAccessible::Value), second_start()->currentText());
    EXPECT_EQ(part<QLabel>("text_line")->accessibleDescription(), window->text_line());
}

TEST_F(TimeSeriesWindowTest, SaysWhenTheSecondStartRoundsOntoTheFirst) {
    bar("sb_x")->setValue(600);      // w = 3
    bar("sb_startx")->setValue(50);  // x0 = 0.5
    TimeSeriesWindow* window = open_series();
    const QString said = QStringLiteral(
        "identical from step 1: the second start rounds onto "
        "the first");
    second_start()->setCurrentIndex(next_double_above);
    // Next to 0.5 the second start differs by only 2^-53, about 1.1e-16, which a single rounding
    // can swallow. From then on both orbits are equal, so step 1 is the first identical one. The
    // offset 1e-12, some 9000 times larger, survives, and the note must disappear.
    ASSERT_EQ(shown().series->first_identical_step(), 1);
    EXPECT_TRUE(window->text_line().contains(said)) << window->text_line().toStdString();
    EXPECT_TRUE(series_canvas()->accessibleDescription().contains(said));
    second_start()->setCurrentIndex(offset_1e_12);
    shown();
    EXPECT_FALSE(window->text_line().contains(QStringLiteral("identical")))
        << window->text_line().toStdString();
}

TEST_F(TimeSeriesWindowTest, DistancesReadInOneFormWhateverTheirSize) {
    bar("sb_x")->setValue(580);      // w = 2.9
    bar("sb_startx")->setValue(37);  // x0 = 0.37
    TimeSeriesWindow* window = open_series();
    second_start()->setCurrentIndex(offset_1e_12);
    const SeriesResult& result = shown();
    const std::vector<double>& distances = result.series->distances;
    // Gives the index of the first distance that fits, which is also its step number, as element 0
    // belongs to step 0. If none fits, the result is the number of distances, one past the last
    // step.
    const auto first_step = [&](const std::function<bool(double)>& wanted) {
        return std::find_if(distances.begin(), distances.end(), wanted) - distances.begin();
    };
    // Either side of 1e-5, where the fixed form would start.
    const std::int64_t tiny = first_step([](double d) { return d > 0 && d < 1e-6; });
    const std::int64_t small = first_step([](double d) { return d >= 1e-5 && d < 1e-4; });
    // Also catches a search that found nothing, whose index would lie beyond the last step.
    ASSERT_LT(small, result.series->last_step());
    const PixelRect area = result.picture.layout.series;
    const StepColumns columns(area, result.picture.steps);
    // One digit before the point and 16 after it make the 17 significant digits, as in
    // "1.0013580322265625e-05". An exact zero would not match, being written as a bare "0"; the
    // search for the tiny distance therefore asks for d > 0.
    static const QRegularExpression scientific(
        QStringLiteral(R"(\|x_n - x'_n\| = \d\.\d{16}e-\d\d$)"),
        QRegularExpression::MultilineOption);
    for (const std::int64_t step : {tiny, small}) {
        QTest::mouseMove(series_canvas(), canvas_point(columns.column_of(step), area.top + 5));
        // Confirms that the column chosen for the step names that very step, so the form is
        // checked on the distance that was searched for and not on a neighbour's.
        ASSERT_TRUE(window->text_line().contains(QStringLiteral("n = %1:").arg(step)));
        EXPECT_TRUE(scientific.match(window->text_line()).hasMatch())
            << window->text_line().toStdString();
    }
}

TEST_F(TimeSeriesWindowTest, TextLineGivesTheTextbooksRateAndTheLyapunovExponentsSteps) {
    bar("sb_x")->setValue(580);  // w = 2.9
    TimeSeriesWindow* window = open_series();
    // The separator as the window writes it: the locale's.
    const QString expected_r = QStringLiteral("w = ") +
                               QString::fromStdString(shortest_text(2.9, system_number_format())) +
                               QStringLiteral(" (r = ") +
                               QString::fromStdString(shortest_text(3.9, system_number_format())) +
                               u')';
    EXPECT_TRUE(window->text_line().contains(expected_r)) << window->text_line().toStdString();
    // Taken from the result and formatted by the same function with the same arguments, so that
    // what is checked is the wording and the range of steps, not the exponent's value.
    const QString lyapunov =
        QString::fromStdString(fixed_text(shown().series->lyapunov, 18, 4, system_number_format()));
    const QString over =
        QStringLiteral("Lyapunov exponent %1 over the steps n = 0 to 100").arg(lyapunov);
    EXPECT_TRUE(window->text_line().contains(over)) << window->text_line().toStdString();
    // A zoom changes which steps are drawn, not which are computed. The line must therefore keep
    // the same exponent and still say 0 to 100 although the picture now shows 10 to 20.
    window->zoom_to(StepRange{10, 20});
    ASSERT_EQ(shown().picture.steps, (StepRange{10, 20}));
    EXPECT_TRUE(window->text_line().contains(over)) << "the whole series' exponent";
}

// The picture's text: readable wherever it stands, and never squashed away.
TEST_F(TimeSeriesWindowTest, ThePicturesTextStaysReadable) {
    bar("sb_x")->setValue(580);
    bar("sb_startx")->setValue(37);
    TimeSeriesWindow* window = open_series();
    second_start()->setCurrentIndex(offset_1e_12);
    // With so many steps, a great number of them share each pixel column and the curves become
    // solid bands, the hardest background for the text.
    steps()->setValue(200'000);
    const SeriesResult& result = shown();
    const TimeSeriesLayout& layout = result.picture.layout;
    const PaletteImage& image = result.picture.image;
    const int scale = layout.text_scale;
    // With a scale of 0 the loops below would have no rows and pass without looking at a single
    // pixel.
    ASSERT_GT(scale, 0);
    // The strip is optional in the layout; without a second start there would be no distances to
    // draw in it.
    ASSERT_TRUE(layout.distance_strip);
    const PixelRect& strip = *layout.distance_strip;
    // Pixels are palette indices stored row by row, so the index is y * width + x, widened to
    // size_t before multiplying.
    const auto colour_at = [&](int x, int y) {
        return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)];
    };
    // The strip's name: the curve fills the strip's top, but not under the name.
    const int name_left = strip.left + 2 * glyph_advance * scale;
    // These offsets repeat where the renderer puts the name. If its margins change, they have to
    // change too, or the loop examines the wrong rectangle.
    const int name_top = strip.top + 2 * scale;
    for (int y = name_top; y < name_top + glyph_height * scale; ++y) {
        for (int x = name_left; x < name_left + text_width("log10 |x - x'|", scale); ++x) {
            ASSERT_TRUE(colour_at(x, y) == ts_background || colour_at(x, y) == ts_ink)
                << "data under the strip's name at " << x << ", " << y;
        }
    }
    // A space between the last step's number and the axis' name "n".
    const int row = strip.bottom() + 2 + 3 * scale + 2 * scale;
    const int n_left = strip.right() + 2 + 2 * scale;
    // Examines the one glyph width directly left of the "n", over the full height of a character.
    // All of it must be background; ink there means the last step's number runs into the name.
    for (int y = row; y < row + glyph_height * scale; ++y) {
        for (int x = n_left - glyph_advance * scale; x < n_left; ++x) {
            ASSERT_EQ(colour_at(x, y), ts_background) << "the last number touches n at " << x;
        }
    }
    // The window keeps room for a picture with text, and a large one has larger text.
    window->resize(40, 40);
    // Asks for far less than the window allows. The events have to run first so that the layout
    // gives the canvas its final size before it is measured.
    QApplication::processEvents();
    const QSize least = series_canvas()->picture_size();
    EXPECT_GE(least.width(), time_series_text_width_min);
    EXPECT_GE(least.height(), time_series_text_height_min);
    steps()->setValue(100);
    EXPECT_GT(shown().picture.layout.text_scale, 0);
    // Large enough for the text to be drawn at double scale, which shows that the scale follows
    // the picture's size and is not fixed at 1.
    window->resize(1590, 960);
    QApplication::processEvents();
    EXPECT_EQ(shown().picture.layout.text_scale, 2);
}

// Both windows' steps boxes: the same ladder of stops, the same number form and the same word
// for a number below the least, each with its own bounds.
TEST_F(TimeSeriesWindowTest, BothStepsBoxesGoTheSameWay) {
    OrbitDiagramWindow* diagram_window = open_diagram();
    TimeSeriesWindow* series_window = open_series();
    const QLocale locale;
    // One row for each box, with the keys' results worked out by hand. Up and Down go to the
    // neighbouring stop, so 1500 leads to 10,000 and to 100. Page Up multiplies by ten: 1500
    // becomes 15,000. From 100 both Up and Page Up give 1000, so only the diagram's row tells the
    // two keys apart.
    const struct {
        const char* window;
        QSpinBox* box;
        std::function<QString()> text_line;
        int default_steps;
        int up;       // one Up from the default
        int page_up;  // one Page Up from the default
        int down;     // one Down from the default
        QString too_few;
        QString least;
    } boxes[] = {
        {"diagram", diagram_window->findChild<QSpinBox*>(QStringLiteral("steps")),
         [=] { return diagram_window->text_line(); }, 1500, 10'000, 15'000, 100,
         QStringLiteral("0"), locale.toString(1)},
        {"time series", steps(), [=] { return series_window->text_line(); }, 100, 1000, 1000, 10,
         QStringLiteral("5"), locale.toString(10)},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.window);
        ASSERT_NE(b.box, nullptr);
        b.box->setValue(1'000'000);
        EXPECT_EQ(b.box->text(), locale.toString(1'000'000)) << "the locale's group separators";
        const struct {
            Qt::Key key;
            int to;
        } presses[] = {{Qt::Key_Up, b.up}, {Qt::Key_PageUp, b.page_up}, {Qt::Key_Down, b.down}};
        for (const auto& press : presses) {
            // Each key starts again from the default, so the results don't build on one another.
            b.box->setValue(b.default_steps);
            QTest::keyClick(b.box, press.key);
            EXPECT_EQ(b.box->value(), press.to) << "key " << press.key;
        }
        b.box->setValue(b.default_steps);
        b.box->setFocus();
        // Selecting everything lets the typed digits replace the number; otherwise they would be
        // added to the digits already there.
        b.box->selectAll();
        QTest::keyClicks(b.box, b.too_few);
        // The refusal can only come with Return, since a 5 typed into the box may still become 50.
        // The box then goes back to its last value instead of jumping to the minimum.
        QTest::keyClick(b.box, Qt::Key_Return);
        EXPECT_EQ(b.box->value(), b.default_steps) << "the box keeps its last value";
        EXPECT_TRUE(b.text_line().contains(QStringLiteral("at least ") + b.least))
            << b.text_line().toStdString();
    }
}

}  // namespace
}  // namespace cobweb
