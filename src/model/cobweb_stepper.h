#pragma once
// The cobweb command one step at a time. cobweb_command runs a stepper to its end in one go; the
// window's stepped and played cobweb calls step() once per key press or timer tick. Both draw
// the same strokes and write the same lines, because there is only this one definition of a
// step.

#include <array>
#include <cstdint>
#include <optional>

#include "model/history_list.h"
#include "model/plot_state.h"
#include "plot/surface.h"
#include "text/number_format.h"

namespace cobweb {

struct TTracePoint {
    double x;
    double y;
};

// How a cobweb run ended: after `steps` steps, with a repetition at the last of them or, when
// `repeated` is false, at the end of the array (1500 steps). A repetition at step 1500 is both
// and says repeated.
struct CobwebEnd {
    int steps;
    bool repeated;
};

// A pixel of the plot's surface; it may lie far outside it.
struct PixelPoint {
    std::int64_t x;
    std::int64_t y;
};

inline constexpr int cobweb_max_steps = 1500;

class CobwebStepper {
public:
    // Begins a run from x0 = start_position / 100 with the state's rate and scale as they are
    // now: clears the history, writes "History", moves to the start point (x0, 0) on the axis
    // and sets the pen white. Throws EDivByZero, after "History" and before drawing anything,
    // when no graph has set a scale.
    CobwebStepper(const PlotState& state, int start_position, Surface& surface,
                  HistoryList& history);

    // Draws step n + 1 whole: the stroke up or down to the curve, its line
    // "n x: <x> y: <y>" (six decimals, in `format`), the stroke across to the diagonal, and,
    // when this step repeats an earlier point or is the 1500th, the closing line(s)
    // "Wiederholung" and "Abruch, Ende des Arrays". Throws EInvalidOp when a diverging point
    // leaves the 64-bit pixel range; what was drawn and written stays and the run has ended.
    // Does nothing once the run has ended. Example: w = 1 from x0 = 0.5, the first step
    // writes "1 x: 0.500000 y: 0.750000".
    void step(Surface& surface, HistoryList& history, const NumberFormat& format = NumberFormat{});

    // After the closing line(s) or after an error.
    bool ended() const { return end_.has_value() || failed_; }
    // How the run ended, once it has ended without an error.
    std::optional<CobwebEnd> end() const { return end_; }
    int steps() const { return step_; }
    // The point of the last step on the curve, (x_n, growth(x_n)), where its vertical stroke
    // ended; none before the first step or when that step's stroke failed.
    std::optional<PixelPoint> last_point() const { return last_point_; }

private:
    PixelPoint stroke_to(Surface& surface, double x, double y) const;
    bool visited_before() const;

    double w_;
    std::int32_t scale_units_;
    double x_;
    int step_ = 0;
    bool failed_ = false;
    std::optional<CobwebEnd> end_;
    std::optional<PixelPoint> last_point_;
    std::array<TTracePoint, cobweb_max_steps + 1> trace_;
};

}  // namespace cobweb
