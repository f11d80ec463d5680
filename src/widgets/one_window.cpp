#include "widgets/one_window.h"

#include <QEvent>

#include "widgets/bring_to_front.h"

namespace cobweb {

OneWindowOpener::OneWindowOpener(QWidget* closes_with, QObject* parent)
    : QObject(parent), closes_with_(closes_with) {
    if (closes_with_ != nullptr) {
        closes_with_->installEventFilter(this);
    }
}

OneWindowOpener::~OneWindowOpener() {
    if (closes_with_ != nullptr) {
        delete window_;
    }
}

QWidget& OneWindowOpener::open_widget(const std::function<QWidget*()>& make) {
    if (window_ == nullptr) {
        window_ = make();
        window_->installEventFilter(this);
    }
    bring_to_front(*window_);
    return *window_;
}

bool OneWindowOpener::eventFilter(QObject* watched, QEvent* event) {
    // The type first: the window's own destruction sends events too, and looking at window_
    // then would read a window that is no longer one.
    if (event->type() != QEvent::Close || window_ == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    if (watched == window_ && closing_) {
        closing_(*window_);
    }
    if (watched == closes_with_) {
        window_->close();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace cobweb
