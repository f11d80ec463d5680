#pragma once
// The two zoom entries of a zoomable picture's context menu: Zoom Back (Backspace) and the way
// home (Home) to the view before any zoom, which each window names for what it shows.

#include <QString>
#include <functional>

#include "widgets/error_report.h"

class QAction;
class QWidget;

namespace cobweb {

struct ZoomActions {
    QAction* back = nullptr;
    QAction* home = nullptr;
};

// Both actions in `canvas`'s context menu, their keys working only while the canvas has the
// focus: in a steps box beside it, Backspace and Home edit the number. `home_name` and
// `home_text` name the home view, such as "whole_map" and "Whole Map".
ZoomActions add_zoom_actions(QWidget& canvas, const char* home_name, const QString& home_text,
                             std::function<void()> back, std::function<void()> home,
                             const ErrorReporter& report);

}  // namespace cobweb
