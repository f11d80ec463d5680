#pragma once

class QWidget;

namespace cobweb {

// Shows `window`, restores it when minimised, raises it and gives it the keyboard: what every
// "open the window, or bring the open one back" command does.
void bring_to_front(QWidget& window);

}  // namespace cobweb
