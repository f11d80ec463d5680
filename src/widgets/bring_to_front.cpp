/*
 * Clears just the minimised bit of the window's state, so a maximised window comes back maximised.
 */
#include "widgets/bring_to_front.h"

#include <QWidget>

namespace cobweb {

void bring_to_front(QWidget& window) {
    window.show();
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

}  // namespace cobweb
