/*
 * Gives the main window's controls their tool tips and the names that assistive tools read. The
 * texts sit in tables keyed by object name; describe_controls walks them and looks up each control
 * among the direct children of `content`. A name that matches nothing is skipped silently, so
 * renaming a control without its table entry loses the text and raises no error.
 */
#include "window/control_descriptions.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace cobweb {
namespace {

struct ToolTip {
    const char* control;
    const char* text;  // UTF-8
};

const ToolTip tool_tips[] = {
    {"pb",
     "The curve y = x + w\u00b7x\u00b7(1 \u2212 x) in red, the diagonal y = x in grey and "
     "the cobweb in white"},
    {"sb_x", "Growth rate w, 0 to 3: the rate of the curve and of the cobweb"},
    {"b_graph", "Draw the curve for this growth rate; the button then shows its maximum"},
    {"sb_startx", "Start value x0, 0 to 2: where the cobweb starts"},
    {"b_zeichne", "Draw the cobweb from this start value over the curve"},
    {"m_hist", "The cobweb's steps, one line each; the next cobweb clears them"},
    {"b_end", "End the program"},
};

struct NamedButton {
    const char* button;
    const char* name;
};

// The captions are the controls' own names (and b_graph's turns into the curve's maximum),
// which say nothing of what a button does to a listener: the names say that, b_graph's
// description holds the number.
const NamedButton named_buttons[] = {
    {"b_graph", "Draw graph"},
    {"b_zeichne", "Draw cobweb"},
    {"b_end", "End"},
};

struct NamedBar {
    const char* bar;
    const char* label;
    const char* name;
};

const NamedBar named_bars[] = {
    {"sb_x", "l_w", "Growth rate w"},
    {"sb_startx", "l_startx", "Start value x0"},
};

// Null when no direct child has both this name and this type; callers test for it.
template <typename Control>
Control* child(QWidget& content, const char* name) {
    return content.findChild<Control*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

// Call it once the controls exist, as it does not revisit any added later.
void describe_controls(QWidget& content) {
    for (const ToolTip& tip : tool_tips) {
        if (auto* control = child<QWidget>(content, tip.control)) {
            control->setToolTip(QString::fromUtf8(tip.text));
        }
    }
    if (auto* plot = child<QWidget>(content, "pb")) {
        plot->setAccessibleName(QStringLiteral("Plot"));
    }
    if (auto* history = child<QWidget>(content, "m_hist")) {
        history->setAccessibleName(QStringLiteral("History"));
    }
    for (const NamedButton& named : named_buttons) {
        if (auto* button = child<QWidget>(content, named.button)) {
            button->setAccessibleName(QString::fromLatin1(named.name));
        }
    }
    for (const NamedBar& named : named_bars) {
        auto* bar = child<QWidget>(content, named.bar);
        auto* label = child<QLabel>(content, named.label);
        // Both have to be found: a bar without its label gets no name either.
        if (bar != nullptr && label != nullptr) {
            // This name stays the same while the label's text changes with the bar's value.
            bar->setAccessibleName(QString::fromLatin1(named.name));
            label->setBuddy(bar);
        }
    }
}

// Copies the caption as it is now, so call it after each change of the text.
void describe_graph_maximum(QAbstractButton& b_graph) {
    b_graph.setAccessibleDescription(QStringLiteral("Maximum of the curve: ") + b_graph.text());
}

}  // namespace cobweb
