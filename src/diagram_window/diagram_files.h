#pragma once
// What the diagram's window offers to take out (PictureActions): the picture as the window
// shows it (in the period colours, when chosen), as the core rendered it, and the table with
// one CSV row per column, each named after the range and the start it was computed for.

#include <QByteArray>
#include <functional>
#include <string>

#include "diagram_window/diagram_computation.h"
#include "orbit/diagram_image.h"
#include "output/picture_texts.h"
#include "widgets/picture_actions.h"

namespace cobweb {

// `result`: the diagram for the window's current range, size and steps, none while it is being
// computed; `picture`: its picture as the window shows it.
PictureActions::Source diagram_picture_source(std::function<const DiagramResult*()> result,
                                              std::function<const DiagramImage*()> picture);

// The table of a diagram: the header, then one row per column.
QByteArray diagram_table(const DiagramResult& result);

// What a saved picture of `result`, shown as `picture`, names in its text chunks.
DiagramPictureSettings picture_settings(const DiagramResult& result, const DiagramImage& picture);

}  // namespace cobweb
