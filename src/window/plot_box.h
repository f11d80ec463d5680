#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "plot/raster_surface.h"

namespace cobweb {

// The window's drawing area pb: shows the off-screen picture the commands draw into, pixel for
// pixel at 440 x 440 logical pixels. Painting only copies the picture, so covering the window
// or an error box never loses the plot. On a high-density screen each picture pixel becomes a
// block of sharp screen pixels, never a blurred one. Assistive tools see it as a graphic with
// the widget's accessible name and description.
class PlotBox : public QWidget {
public:
    PlotBox(const RasterSurface& picture, QWidget* parent);

    // A small ring in the cobweb's colour around this pixel of the picture, drawn over it on
    // the screen only (the picture itself, and so every copy and saved file, never has it);
    // none when not given. Marks where a stepped cobweb's last step met the curve.
    void set_marker(std::optional<QPoint> pixel);
    std::optional<QPoint> marker() const { return marker_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const RasterSurface& picture_;
    std::optional<QPoint> marker_;
};

}  // namespace cobweb
