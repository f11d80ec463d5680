#pragma once
// The views a user zoomed through, for Zoom Back: the current view last, the home view (the
// whole map, all steps) first. Every zoomable picture keeps its zooms this way; what a view
// is (a range of rates and values, a span of steps) is the window's own.

#include <vector>

namespace cobweb {

template <class View>
class ViewHistory {
public:
    // `home`: the view before any zoom.
    explicit ViewHistory(View home = View{}) : home_(home), views_{home} {}

    const View& current() const { return views_.back(); }
    bool can_go_back() const { return views_.size() > 1; }
    bool at_home() const { return current() == home_; }

    // A new step: the current view is remembered, `view` becomes current; false, and nothing
    // changes, when it is the current one already.
    // Example: from home, zoom_to(a) then zoom_to(a) leaves one step to go back.
    bool zoom_to(const View& view) {
        if (view == current()) {
            return false;
        }
        views_.push_back(view);
        return true;
    }
    // The current view changes without a new step, as while one turn of the wheel goes on.
    void replace_current(const View& view) { views_.back() = view; }
    // Back to the view before the current one; false when there is none.
    bool go_back() {
        if (!can_go_back()) {
            return false;
        }
        views_.pop_back();
        return true;
    }
    // Home, with the history forgotten: for views the old zooms no longer fit.
    void clear() { views_.assign(1, home_); }

private:
    View home_;
    std::vector<View> views_;
};

}  // namespace cobweb
