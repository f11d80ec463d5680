#pragma once
// Where the diagram's tick labels stand: every label whole, none over another, inside the
// canvas. The ticks and their texts come from axis_ticks; this decides how many fit and where.

#include <QRect>
#include <QString>
#include <vector>

#include "orbit/diagram_range.h"
#include "text/number_format.h"

class QFontMetrics;

namespace cobweb {

struct AxisLabel {
    int at;  // the tick's pixel along its axis, in the canvas
    QString text;
    QRect rect;  // where the text is written: exactly as wide as the text
};

// Room between a tick mark and its label, and at least between two labels.
inline constexpr int axis_tick_length = 4;
inline constexpr int axis_label_gap = 8;
// The white room between the picture and its frame, on every side; the ticks start at the frame.
inline constexpr int picture_frame_gap = 2;

// The rate axis under `area` (the picture in a canvas `canvas_width` wide): the most ticks
// whose labels, each centred under its tick and moved inside the canvas where it would stick
// out, stay `axis_label_gap` apart. At deep zoom the labels grow long and fewer ticks fit.
std::vector<AxisLabel> rate_axis_labels(const DiagramRange& range, const QRect& area,
                                        int canvas_width, const QFontMetrics& metrics,
                                        const NumberFormat& format);

inline constexpr char value_axis_title[] = "x";

// Where the value axis's title stands: in a column of its own at the canvas's left edge,
// clear of the keyboard focus frame, level with the picture's top. The labels keep right of
// that column, so however long deep zoom makes them they never reach the title.
QRect value_axis_title_rect(const QRect& area, const QFontMetrics& metrics);

// The value axis left of `area`: a tick per two lines of text at most, each label right-aligned
// to its tick.
std::vector<AxisLabel> value_axis_labels(const DiagramRange& range, const QRect& area,
                                         const QFontMetrics& metrics, const NumberFormat& format);

// The room left of a picture `rows` high that its title and value labels need: the title's
// column, the widest label, the tick and the gaps, at least `minimum`.
int value_axis_margin(const DiagramRange& range, int rows, const QFontMetrics& metrics,
                      const NumberFormat& format, int minimum);

}  // namespace cobweb
