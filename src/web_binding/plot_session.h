#pragma once
// One Form1 on the page: the bars' values, the plot box's raster and the history, changed by
// the same commands in the same order as the desktop window's handlers run them.

#include <emscripten/val.h>

#include <memory>
#include <optional>

#include "model/cobweb_stepper.h"
#include "model/history_list.h"
#include "model/plot_description.h"
#include "model/plot_state.h"
#include "plot/raster_surface.h"

namespace cobweb::web {

class PlotSession {
public:
    // A fresh window: the rate bar's change handler has run for position 0, the picture is the
    // empty raster and the history holds "History".
    PlotSession();

    // sb_xChange and sb_startxChange: the label's text ("w: 2.900", "x: 0.570"); the rate bar
    // also sets the rate the cobweb iterates with. Moving a bar ends a stepped run.
    std::string set_rate(int position);
    std::string set_start(int position);
    // b_graph: {caption, error, errorBox}; `iterations` 0 draws no iterate curve, 2..8 f^K.
    emscripten::val graph(int rate_position, int iterations);
    // b_zeichne: {steps, repeated, error, errorBox}.
    emscripten::val cobweb(int start_position);
    // F10 and F5: a stepped cobweb from `start_position`, then one step per call:
    // {done, point, error, errorBox}, `point` the pixel {x, y} where the step met the curve
    // (null when none), which the desktop marks with a ring while the run goes on. A new
    // graph or cobweb ends a stepped run; a step after the end does nothing and is done.
    emscripten::val start_steps(int start_position);
    emscripten::val step();

    emscripten::val picture() const;        // {width: 440, height: 440, pixels}
    emscripten::val history_lines() const;  // ["History", "1 x: ...", ...]
    emscripten::val history_file() const;   // the bytes --history writes
    // What pb shows, in the words the desktop gives its plot for assistive tools: "Curve for
    // w = 2.900 and cobweb from x0 = 0.50, stopped after 1500 steps".
    std::string description() const;

private:
    PlotState state_;
    RasterSurface picture_;
    MemoryHistory history_;
    std::unique_ptr<CobwebStepper> stepper_;
    PlotDescription description_;

    void describe_step();
};

}  // namespace cobweb::web
