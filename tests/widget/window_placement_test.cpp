#include <gtest/gtest.h>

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

}  // namespace
}  // namespace cobweb
