#pragma once

class QAbstractButton;
class QWidget;

namespace cobweb {

// Tool tips for the window's controls, which are captioned with their own names, and the
// names assistive tools read for the two scroll bars, each tied to the label that shows its
// value, the name "Plot" for pb (whose description the window keeps up to date), "History"
// for m_hist and "Draw graph" for b_graph. `content` is the widget that holds the controls;
// the other buttons keep their captions as their accessible names.
void describe_controls(QWidget& content);

// b_graph's description once its caption shows the curve's maximum: "Maximum of the curve: "
// and the caption, e.g. "Maximum of the curve: 1.296".
void describe_graph_maximum(QAbstractButton& b_graph);

}  // namespace cobweb
