#pragma once
// Form1 with its orbit diagram window: opening it as the user does, waiting for its
// computation without fixed sleeps, and the core's own diagram to compare it with.

#include <QPoint>
#include <QSpinBox>
#include <QString>
#include <vector>

#include "diagram_window/diagram_canvas.h"
#include "diagram_window/orbit_diagram_window.h"
#include "form_fixture.h"
#include "orbit/diagram_image.h"
#include "orbit/orbit.h"

namespace cobweb {

// The diagram as the core computes and renders it for a request, without the window.
struct CoreDiagram {
    std::vector<Orbit> columns;
    DiagramImage image;
};
CoreDiagram core_diagram(const DiagramRange& range, double start, std::int64_t steps, int columns,
                         int rows);

// The rate bar position nearest to w, with the product w * 200 formed exactly: a double
// times 200 needs 61 bits, which the x87's 64-bit long double holds.
int nearest_rate_position_exactly(double w);

// Form1's diagram window, or none while it is closed.
OrbitDiagramWindow* diagram_of(const TForm1& form);

// Spins the event loop until the window shows a finished diagram (false after a minute).
bool wait_for_diagram(const OrbitDiagramWindow& window);

class DiagramTest : public FormTest {
protected:
    void SetUp() override;

    // Ctrl+D in the active Form1; returns the diagram window once it shows its diagram.
    OrbitDiagramWindow* open_diagram();
    // The diagram window, or none.
    OrbitDiagramWindow* diagram() const;
    DiagramCanvas* canvas() const;
    // A key in the diagram window, made active first as a user's click would.
    void press_in_diagram(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    // The canvas point over `column` of the picture, `row` rows from its top.
    QPoint picture_point(int column, int row) const;
    // The core's diagram for what the window shows now: its range, start, steps and size.
    CoreDiagram expected_diagram() const;
};

}  // namespace cobweb
