#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace cobweb {

// The client rectangle a window gets on a screen whose available area (the screen without
// its task bars) is `available`, when it was designed at `designed` and the window system adds
// `frame` around it. The designed rectangle stays where the whole frame fits; otherwise the
// window moves just enough to come onto the area, and only if it is still too large there, its
// size is cut to the area. The window's scrolling content keeps the rest reachable.
// Example: designed (230, 118, 625 x 481) with no frame on a 640 x 480 area gives
// (15, 0, 625 x 480); on a 1280 x 1024 area it stays (230, 118, 625 x 481).
QRect fitted_client_rect(const QRect& designed, const QMargins& frame, const QRect& available);

// Sizes and places a top-level window by fitted_client_rect on the screen under the designed
// rectangle's top-left corner (the primary screen when none is there).
void place_on_screen(QWidget& window, const QRect& designed);

}  // namespace cobweb
