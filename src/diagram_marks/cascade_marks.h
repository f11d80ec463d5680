#pragma once
// Where the cascade's rates stand in the diagram, and the range a chosen rate is shown in.
// Pure geometry: no widgets.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "cascade/cascade.h"
#include "orbit/diagram_range.h"

namespace cobweb {

// A rate where a new period begins: a doubling rate w_k (period 2^k), the period-3 window's
// onset (3) or its doubling (6).
struct PeriodOnset {
    double w;
    std::int64_t period;
};

// The cascade's doubling rates, then the window's onset and doubling, each rate rounded once
// to its double. Example: at depth 2, w_1 = 2 (2), w_2 = sqrt(6) (4), sqrt(8) (3), then the
// window's doubling 2.8414990... (6).
std::vector<PeriodOnset> period_onsets(const Cascade& cascade);

// The colour of the dashed lines that mark where a period begins (0xAARRGGBB): a dark brown,
// apart from the marker's red, the cursor's blue, the greys and the period colours.
inline constexpr std::uint32_t doubling_mark_colour = 0xFF5A4632U;
// The dash of those lines from the picture's top row: so many pixels drawn, then so many left
// out, as a one-pixel dashed pen draws it; the columns under a line still show.
inline constexpr int doubling_mark_dash = 4;
inline constexpr int doubling_mark_gap = 2;

struct DoublingMark {
    int column;
    std::int64_t period;

    friend bool operator==(const DoublingMark&, const DoublingMark&) = default;
};

// The onsets inside `range` of a `columns`-wide picture, each at the column column_at_rate
// gives, in the order of their columns. Example: over whole_map() with 800 columns, w_1 = 2
// stands in column 533 with period 2.
std::vector<DoublingMark> doubling_marks(const std::vector<PeriodOnset>& onsets,
                                         const DiagramRange& range, int columns);

// A doubling mark's label: the mark's index and the label's columns, right of its line.
struct DoublingLabel {
    std::size_t mark;
    int left, right;  // the first and last column the label covers

    friend bool operator==(const DoublingLabel&, const DoublingLabel&) = default;
};

// Room between a line and its label, and kept free of any other line on both sides of a label.
inline constexpr int doubling_label_offset = 2;
inline constexpr int doubling_label_clearance = 3;

// The labels that stand for `marks` (in column order, `widths[i]` the width of mark i's label)
// in a picture `columns` wide: each starts doubling_label_offset right of its line, inside the
// picture, and stands only when no other line comes within doubling_label_clearance of it, so a
// label is always next to its own line and never read as another's. Where the lines crowd, as
// at the cascade's end, their labels are left out and the lines stay.
// Example: lines at columns 100, 140 and 142 with labels 10 wide: 100's label stands at
// 102 .. 111; 140's and 142's touch each other's line and stand neither.
std::vector<DoublingLabel> doubling_labels(const std::vector<DoublingMark>& marks,
                                           const std::vector<int>& widths, int columns);

// The range that shows row `index` of the cascade with its neighbours: the row's rate plus
// and minus its reach (cascade/row_reach.h), as range_around_rate makes it. Throws
// std::out_of_range for an index past the rows. Example: w_2 = sqrt(6) = 2.4494897... at depth 12,
// whose next rate is w_3 = 2.5440903..., gives w from 2.1656... to 2.7332... .
DiagramRange range_around_cascade_row(const Cascade& cascade, std::size_t index, int columns,
                                      int rows);

}  // namespace cobweb
