#pragma once
// "Iterate Curve" in pb's context menu: None, f², f³, f⁴ or f⁸, one of them checked. The chosen
// iterate curve is part of the graph from then on: b_graph draws it over the red curve and
// under any cobweb. Choosing one while a graph is shown clicks b_graph, so the plot shows it at
// once exactly as b_graph would draw it. The choice lasts while the program runs; None, the
// start, leaves every picture as it is without it.

#include <QObject>
#include <optional>

class QAbstractButton;
class QWidget;

namespace cobweb {

struct PlotState;

class IterateCurveMenu : public QObject {
    Q_OBJECT

public:
    // The parts of Form1 the menu uses; all of them outlive it.
    struct Form {
        QWidget& form;
        QWidget& pb;
        QAbstractButton& b_graph;
        const PlotState& state;
    };

    explicit IterateCurveMenu(const Form& form);

    // K of the chosen f^K; none for None.
    std::optional<int> iterations() const { return iterations_; }

private:
    void choose(std::optional<int> iterations);

    Form form_;
    std::optional<int> iterations_;
};

}  // namespace cobweb
