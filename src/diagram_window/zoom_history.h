#pragma once
// The diagram window's zooms, for Zoom Back and Whole Map.

#include "orbit/diagram_range.h"
#include "widgets/view_history.h"

namespace cobweb {

// The ranges the user zoomed through, the current one last: Backspace goes back one, Home
// goes to the whole map as one more step that Backspace undoes.
class ZoomHistory : public ViewHistory<DiagramRange> {
public:
    ZoomHistory() : ViewHistory(whole_map()) {}
    bool at_whole_map() const { return at_home(); }
};

}  // namespace cobweb
