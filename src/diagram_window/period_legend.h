#pragma once
// The key to the diagram's period colours: a swatch and the period for each colour, and one
// for every other period. Shown while the diagram is coloured by period.

#include <QLabel>

namespace cobweb {

class PeriodLegend : public QLabel {
public:
    explicit PeriodLegend(QWidget* parent);
};

}  // namespace cobweb
