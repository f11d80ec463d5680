#pragma once

class QWidget;

namespace cobweb {

// Tool tips for the window's controls, which are captioned with their own names, and the
// names assistive tools read for the two scroll bars, each tied to the label that shows its
// value, and the name "Plot" for pb (whose description the window keeps up to date).
// `content` is the widget that holds the controls; the buttons keep their captions as their
// accessible names.
void describe_controls(QWidget& content);

}  // namespace cobweb
