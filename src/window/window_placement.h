#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace cobweb {

// Where a window's frame goes on a screen whose available area (the screen without its task
// bars) is `available`, when it was designed as `designed` (frame included). The designed
// rectangle stays where it fits; otherwise the window moves just enough to come onto the
// area, and only if it is still too large there, it is cut to the area. The window's
// scrolling content keeps the rest reachable.
// Example: (230, 118, 625 x 481) on a 640 x 480 area gives (15, 0, 625 x 480); on a
// 1280 x 1024 area it stays (230, 118, 625 x 481).
QRect fitted_frame(const QRect& designed, const QRect& available);

// Puts a top-level window with the client size `size` at `position` (that of its frame), on
// the screen under that position (the primary screen when none is there), fitted to the
// screen's available area by fitted_frame. Done now and again when the window is first
// shown, and once more when a window manager has framed it and its frame reaches past the
// area.
void keep_on_screen(QWidget& window, QPoint position, QSize size);

}  // namespace cobweb
