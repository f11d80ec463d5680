#pragma once
// One window of a kind: made on first use, brought to the front again while it is open, told
// when it closes (so that the next one can take over its view), and closed with the window it
// belongs to. Every "open the … window" command keeps its window this way.
//
// The window is watched through a guarded pointer: once it is deleted (it deletes itself on
// close) the next open() makes a new one.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace cobweb {

class OneWindowOpener : public QObject {
public:
    // `closes_with`, when given, closes the window when it closes itself, and the opener deletes
    // a window still open when it goes. Without it the window goes with its parent or, for a
    // program-wide one, when the program ends: never after the application object.
    explicit OneWindowOpener(QWidget* closes_with = nullptr, QObject* parent = nullptr);
    ~OneWindowOpener() override;

    // What is to be done when the window closes, before it goes: keep its view, say.
    void on_close(std::function<void(QWidget& window)> closing) { closing_ = std::move(closing); }

    // Brings the open window to the front, or makes one with `make` first, and returns it.
    QWidget& open_widget(const std::function<QWidget*()>& make);
    QWidget* widget() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* closes_with_;
    QPointer<QWidget> window_;
    std::function<void(QWidget& window)> closing_;
};

// The same for a window of type Window.
template <class Window>
class OneWindow : public OneWindowOpener {
public:
    using OneWindowOpener::OneWindowOpener;

    // Example: one.open([] { return new HelpWindow; }) twice makes one window and raises it.
    Window& open(const std::function<Window*()>& make) {
        return static_cast<Window&>(open_widget([&make]() -> QWidget* { return make(); }));
    }
    Window* window() const { return static_cast<Window*>(widget()); }
    void on_close(std::function<void(Window& window)> closing) {
        OneWindowOpener::on_close([closing = std::move(closing)](QWidget& window) {
            closing(static_cast<Window&>(window));
        });
    }
};

}  // namespace cobweb
