#pragma once

#include <QPushButton>

namespace cobweb {

// A push button that clicks with Enter or Return while it has the focus, as well as with
// Space; outside a dialog the toolkit's button ignores Enter.
class CommandButton : public QPushButton {
public:
    CommandButton(const QString& caption, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace cobweb
