/*
 * Drives the real Form1 window to open the orbit diagram and computes the same diagram straight
 * from the core, so that tests can compare the two. SetUp makes the form active, open_diagram
 * sends it Ctrl+D and waits for a finished result, and the later helpers look the window up again
 * through the form. Except for diagram and diagram_of, which may return null, the window's helpers
 * need it open already.
 */
#include "diagram_fixture.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stop_token>

#include "model/plot_state.h"
#include "orbit/diagram.h"
#include "support/diagram_columns.h"
#include "window/orbit_diagram_opener.h"

namespace cobweb {

CoreDiagram core_diagram(const DiagramRange& range, double start, std::int64_t steps, int columns,
                         int rows) {
    // The default stop token can never ask for a stop.
    const DiagramRequest request{range.rate_low, range.rate_high, start, steps, columns};
    CoreDiagram diagram;
    diagram.columns = *testing::kept_columns(request, std::stop_token{});
    diagram.image = testing::drawn_diagram(diagram.columns, range.x_low, range.x_high, rows);
    return diagram;
}

// Halves go up: 0.0625 * 200 is 12.5, the floor 12 leaves 0.5, so the position is 13. The clamp
// then holds rates outside the bar to its ends, 0 and 600.
int nearest_rate_position_exactly(double w) {
    static_assert(std::numeric_limits<long double>::digits >= 61);
    const long double scaled = static_cast<long double>(w) * 200.0L;
    long double position = std::floor(scaled);
    if (scaled - position >= 0.5L) {
        position += 1;
    }
    return static_cast<int>(std::clamp(position, 0.0L, 600.0L));
}

bool wait_for_diagram(const OrbitDiagramWindow& window) {
    return QTest::qWaitFor([&] { return window.finished_result() != nullptr; }, 60'000);
}

void DiagramTest::SetUp() {
    FormTest::SetUp();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

// Failures throw because gtest's ASSERT macros only work in functions that return void.
OrbitDiagramWindow* DiagramTest::open_diagram() {
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        throw std::runtime_error("Form1 does not become active");
    }
    QTest::keyClick(bar("sb_x"), Qt::Key_D, Qt::ControlModifier);
    OrbitDiagramWindow* window = diagram();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window) || !wait_for_diagram(*window)) {
        throw std::runtime_error("the orbit diagram does not open");
    }
    return window;
}

OrbitDiagramWindow* diagram_of(const TForm1& form) {
    const auto* opener = form.findChild<OrbitDiagramOpener*>();
    return opener != nullptr ? opener->window() : nullptr;
}

OrbitDiagramWindow* DiagramTest::diagram() const {
    return diagram_of(*form);
}

DiagramCanvas* DiagramTest::canvas() const {
    return diagram()->findChild<DiagramCanvas*>(QStringLiteral("diagram"));
}

void DiagramTest::press_in_diagram(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    diagram()->activateWindow();
    if (!QTest::qWaitForWindowActive(diagram())) {
        throw std::runtime_error("the diagram window does not become active");
    }
    // Focus comes after activation, since only the active window's widget holds the keyboard
    // focus.
    target->setFocus();
    QTest::keyClick(target, key, modifiers);
}

QPoint DiagramTest::picture_point(int column, int row) const {
    return canvas()->picture_area().topLeft() + QPoint(column, row);
}

CoreDiagram DiagramTest::expected_diagram() const {
    const QSize size = canvas()->picture_area().size();
    return core_diagram(diagram()->range(), start_from_position(bar("sb_startx")->value()),
                        diagram()->findChild<QSpinBox*>(QStringLiteral("steps"))->value(),
                        size.width(), size.height());
}

}  // namespace cobweb
