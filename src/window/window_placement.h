#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace cobweb {

// Where a window's frame goes on a screen whose available area (the screen without its task
// bars) is `available`, when it was designed as `designed` (frame included), all in logical
// pixels on a screen of `scale` device pixels per logical pixel. The designed rectangle stays
// where it fits; otherwise the window moves just enough to come onto the area, and only if it
// is still too large there, it is cut to the area. The window's scrolling content keeps the
// rest reachable.
// The fit holds in device pixels. The toolkit turns the frame's logical place and size into
// device pixels each on its own, rounding to the nearest (halves up), and it rounded the
// area's device size to the logical one the same way, so at a fractional scale a frame that
// fits in logical pixels can reach one device pixel past the screen. The area counts only the
// device pixels it surely has, and the frame moves (or shrinks) until its rounded device
// rectangle lies on them. At scale 1 both are the same.
// Examples: (230, 118, 625 x 481) on a 640 x 480 area gives (15, 0, 625 x 480); on a
// 1280 x 1024 area it stays (230, 118, 625 x 481); on 1366 x 768 device pixels at 150 %
// (911 x 512 logical) it goes to (230, 30, 625 x 481), which is (345, 45, 938 x 722) in
// device pixels, where (230, 31) would have ended on device row 768, below the screen.
QRect fitted_frame(const QRect& designed, const QRect& available, double scale = 1.0);

// Puts a top-level window with the client size `size` at `position` (that of its frame), on
// the screen under that position (the primary screen when none is there), fitted to the
// screen's available area by fitted_frame. Done now and again when the window is first
// shown, and once more when a window manager has framed it and its frame reaches past the
// area.
void keep_on_screen(QWidget& window, QPoint position, QSize size);

}  // namespace cobweb
