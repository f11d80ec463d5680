/*
 * Shows a fresh TForm1 before a test and destroys it afterwards; clicks, history and plot go
 * through the form's named controls. Errors the form reports collect in one list that tests can
 * inspect. A separate path runs the cobweb command on a scratch surface and returns its lines and
 * error, for comparison with what the window shows.
 */
#include "form_fixture.h"

#include <QTest>
#include <cstdio>

#include "help_window/help_action.h"
#include "help_window/help_window.h"
#include "model/cobweb.h"
#include "numeric/errors.h"
#include "plot/raster_surface.h"
#include "text/number_text.h"
#include "window/memo_history.h"

namespace cobweb {

void FormTest::SetUp() {
    open_form([this](const QString& message) { errors.append(message); });
}

void FormTest::TearDown() {
    form.reset();
    // The help window belongs to no window; the next test starts without it.
    delete open_help_window();
}

void FormTest::open_form(ErrorReporter report) {
    form = std::make_unique<TForm1>(std::move(report));
    form->show();
    // A fatal failure here during SetUp makes GoogleTest skip the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void FormTest::click(const char* name) const {
    QPushButton* target = button(name);
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton);
}

QStringList FormTest::history() const {
    return history_lines(*memo());
}

QImage FormTest::shown_plot() const {
    return control<QWidget>("pb")->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ReferenceRun reference_cobweb(PlotState state, int start_position) {
    RasterSurface scratch;
    MemoryHistory history;
    ReferenceRun run;
    try {
        cobweb_command(state, start_position, scratch, history);
    } catch (const EMathError& error) {
        // Lines appended before the throw stay in history and are still returned.
        run.error = QString::fromUtf8(error.what());
    }
    for (const std::string& line : history.lines) {
        run.lines.append(QString::fromStdString(line));
    }
    return run;
}

std::string hex(double value) {
    char text[64];
    // %a shows the exact binary value, so neighbouring doubles print differently.
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

}  // namespace cobweb
