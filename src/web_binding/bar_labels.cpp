/*
 * Passes each bar position through the model's conversion first, so the label shows the bar's
 * value rather than its raw position.
 */
#include "web_binding/bar_labels.h"

#include "model/plot_state.h"
#include "text/number_text.h"

namespace cobweb::web {

std::string rate_label(int position) {
    return "w: " + fixed_text(rate_from_position(position), 4, 3);
}

std::string start_label(int position) {
    return "x: " + fixed_text(start_from_position(position), 4, 3);
}

}  // namespace cobweb::web
