#pragma once

class QWidget;

namespace cobweb {

// Gives a new window the size its layout asks for, within 9/10 of the primary screen's room:
// a toolkit's default would cut a new window to two thirds of the screen.
// Example: asking for 1200 x 900 on a 1280 x 1024 screen with all of it free gives 1152 x 900.
void resize_to_fit_screen(QWidget& window);

}  // namespace cobweb
