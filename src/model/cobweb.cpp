/*
 * Drives a fresh stepper to its end, so a whole run is drawn in one call.
 */
#include "model/cobweb.h"

namespace cobweb {

CobwebEnd cobweb_command(const PlotState& state, int start_position, Surface& surface,
                         HistoryList& history, const NumberFormat& format) {
    CobwebStepper run(state, start_position, surface, history);
    while (!run.ended()) {
        run.step(surface, history, format);
    }
    // An error leaves the loop as an exception, so end() holds a value here.
    return *run.end();
}

}  // namespace cobweb
