#include <gtest/gtest.h>

#include <cmath>

#include "window/window_placement.h"

namespace cobweb {
namespace {

const QRect designed(230, 118, 625, 481);

struct Screen {
    const char* what;
    QRect available;
    QRect expected;
};

const Screen screens[] = {
    {"a large screen keeps the designed place and size", {0, 0, 1280, 1024}, designed},
    {"an exact fit stays", {230, 118, 625, 481}, designed},
    {"800 x 600 moves the window left, just enough", {0, 0, 800, 600}, {175, 118, 625, 481}},
    {"640 x 480 moves left and up, then cuts the height", {0, 0, 640, 480}, {15, 0, 625, 480}},
    {"1920 x 1080 at 200 % moves up", {0, 0, 960, 540}, {230, 59, 625, 481}},
    {"1366 x 768 at 150 % moves up", {0, 0, 911, 512}, {230, 31, 625, 481}},
    {"a panel on top pushes the window below it", {0, 200, 1280, 824}, {230, 200, 625, 481}},
    {"a panel on the left pushes the window right of it",
     {300, 0, 980, 1024},
     {300, 118, 625, 481}},
    {"too narrow and too low: the whole area", {0, 0, 400, 300}, {0, 0, 400, 300}},
    {"a second screen to the left, at negative coordinates",
     {-1024, 0, 1024, 600},
     {-625, 118, 625, 481}},
};

TEST(WindowPlacementTest, DesignedFrameStaysWhereItFitsAndIsMovedThenCutWhereNot) {
    for (const Screen& screen : screens) {
        const QRect fitted = fitted_frame(designed, screen.available);
        EXPECT_EQ(fitted, screen.expected) << screen.what;
        EXPECT_TRUE(screen.available.contains(fitted)) << screen.what;
    }
}

// The toolkit's device rectangle of a logical one: position and size each scaled and rounded
// to the nearest pixel, halves up.
QRect device_rect(const QRect& logical, double scale) {
    const auto device = [scale](int value) {
        return static_cast<int>(std::floor(value * scale + 0.5));
    };
    return QRect(device(logical.left()), device(logical.top()), device(logical.width()),
                 device(logical.height()));
}

struct ScaledScreen {
    const char* what;
    QSize device;  // the whole screen, in device pixels
    double scale;
    QRect expected;  // logical
};

// Screens without panels: the logical area is the device size over the scale, rounded to the
// nearest as the toolkit rounds it.
const ScaledScreen scaled_screens[] = {
    {"1366 x 768 at 150 %: one row higher than the logical fit",
     {1366, 768},
     1.5,
     {230, 30, 625, 481}},
    {"1366 x 768 at 175 %: one column further left, and as high as the logical area",
     {1366, 768},
     1.75,
     {155, 0, 625, 439}},
    {"1366 x 768 at 125 %: the logical fit holds in device pixels",
     {1366, 768},
     1.25,
     {230, 118, 625, 481}},
    // 853 logical columns may be 1279 device columns: the frame keeps off the last one.
    {"1280 x 768 at 150 %: left and up by what the device pixels need",
     {1280, 768},
     1.5,
     {227, 30, 625, 481}},
    // 540 logical rows may be 1079 device rows at 200 %.
    {"1920 x 1080 at 200 %: up to the rows the screen surely has",
     {1920, 1080},
     2.0,
     {230, 58, 625, 481}},
    {"1024 x 600 at 175 %: cut to the width the screen surely has",
     {1024, 600},
     1.75,
     {0, 0, 584, 343}},
    {"scale 1 is the logical fit", {1366, 768}, 1.0, {230, 118, 625, 481}},
};

TEST(WindowPlacementTest, FrameFitsTheScreenInDevicePixelsAtFractionalScales) {
    for (const ScaledScreen& screen : scaled_screens) {
        const QRect available(
            0, 0, static_cast<int>(std::floor(screen.device.width() / screen.scale + 0.5)),
            static_cast<int>(std::floor(screen.device.height() / screen.scale + 0.5)));
        const QRect fitted = fitted_frame(designed, available, screen.scale);
        EXPECT_EQ(fitted, screen.expected) << screen.what;
        EXPECT_TRUE(QRect(QPoint(0, 0), screen.device).contains(device_rect(fitted, screen.scale)))
            << screen.what;
    }
}

}  // namespace
}  // namespace cobweb
