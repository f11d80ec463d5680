#pragma once

class QWidget;

namespace cobweb {

// Screen readers take a window that is a plain widget for a nameless filler, since the
// toolkit gives every plain widget that role. After this call `window` (a direct subclass of
// QWidget shown as a window of its own, as Form1 and the orbit diagram's window are) reads as
// a window, a "frame", with its title as its name; no other widget changes how it reads.
// Call it from the window's constructor, before anything asks for its interface; the first
// call installs the rule for the whole program.
void read_as_window(QWidget& window);

}  // namespace cobweb
