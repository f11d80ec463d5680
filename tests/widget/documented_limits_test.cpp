// The help text and the diagram window's page state numbers the program defines in its
// headers: the step limits, their defaults, the steps box's stops and the cobweb's length. A
// changed constant fails here until the text says the same.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "diagram_window/orbit_diagram_window.h"
#include "model/cobweb_stepper.h"
#include "orbit/diagram.h"
#include "time_series/time_series_limits.h"
#include "widgets/steps_box.h"

namespace cobweb {
namespace {

// A number as the pages write it: four digits plain ("1500"), more in groups of three
// ("10,000").
std::string written(std::int64_t value) {
    std::string digits = std::to_string(value);
    if (digits.size() <= 4) {
        return digits;
    }
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), ",");
    }
    return digits;
}

// "1, 100, 1500 and 10,000".
std::string listed(const std::vector<std::int64_t>& values) {
    std::string list;
    for (std::size_t i = 0; i < values.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == values.size() ? " and " : ", ") + written(values[i]);
    }
    return list;
}

// The page with its line breaks and runs of spaces made single spaces, as a reader sees it.
std::string page_text(const char* name) {
    QFile page(QStringLiteral(COBWEB_SOURCE_DIR "/docs/") + QString::fromLatin1(name));
    EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(page.readAll()).simplified().toStdString();
}

TEST(DocumentedLimits, PagesStateTheHeadersNumbers) {
    const std::string diagram_steps = "**Steps N** (" + written(diagram_steps_min) + " to " +
                                      written(diagram_steps_max) + ", default " +
                                      written(diagram_steps_default);
    const std::string stops = "Up and Down go through " + listed(step_stops(diagram_step_limits));
    const std::string cobweb_steps = written(cobweb_max_steps) + " steps";
    struct Case {
        const char* page;
        std::string phrase;
    };
    const Case cases[] = {
        {"help.md", diagram_steps + ";"},
        {"help.md", stops + ";"},
        {"help.md", "**Steps N** sets the last step (" + written(time_series_window_steps_min) +
                        " to " + written(time_series_steps_max) + ", default " +
                        written(time_series_steps_default) + ")"},
        {"help.md", cobweb_steps + " were made"},
        {"help.md", "that " + cobweb_steps + " are not enough"},
        {"help.md", "the repetition comes at step " + written(cobweb_max_steps) + "."},
        {"orbit-diagram-window.md", diagram_steps + ")"},
        {"orbit-diagram-window.md", stops + ","},
    };
    for (const Case& c : cases) {
        EXPECT_NE(page_text(c.page).find(c.phrase), std::string::npos)
            << c.page << " does not say: " << c.phrase;
    }
}

TEST(DocumentedLimits, NumbersAreWrittenAsThePagesWriteThem) {
    EXPECT_EQ(written(1), "1");
    EXPECT_EQ(written(1500), "1500");
    EXPECT_EQ(written(10'000), "10,000");
    EXPECT_EQ(written(1'000'000), "1,000,000");
    EXPECT_EQ(listed({1, 100, 1500, 10'000}), "1, 100, 1500 and 10,000");
}

}  // namespace
}  // namespace cobweb
