#pragma once
// The help window: the help's text in a scrollable, selectable browser. Esc and Ctrl+W close
// it; it can be resized and starts small enough for a small screen.

#include <QWidget>

class QScreen;
class QTextBrowser;

namespace cobweb {

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // The text as shown, without its layout.
    QString text() const;

    // Scrolls to the section whose heading reads `heading`, set at the top where the text
    // below it allows; nothing happens for a heading the text does not have.
    // Example: show_section("The time series window") shows that section's heading.
    void show_section(const QString& heading);

    // Sizes the window to what it asks for, within `screen`'s free area, and centres it there.
    void place_on(const QScreen& screen);

private:
    QTextBrowser* browser_ = nullptr;
};

// The size a window of `wanted` size gets on a screen whose free area is `available`: at most
// four fifths of it each way, leaving room for the window's frame and title.
// Example: 600 x 700 on 640 x 480 gives 512 x 384; on 1280 x 1024 it stays 600 x 700.
QSize fitted_size(QSize wanted, QSize available);

}  // namespace cobweb
