/*
 * Builds argument lists as main would receive them and checks the yes or no that `wants_window`
 * gives: yes for an empty list or one made up of toolkit options and their values, no as soon as
 * anything else appears.
 */
#include "cli/window_arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace cobweb {
namespace {

TEST(WindowArgumentsTest, OnlyTheToolkitsWindowOptionsKeepTheWindow) {
    struct Case {
        std::vector<const char*> arguments;  // after the program's own name
        bool window;
    };
    const Case cases[] = {
        {{}, true},
        {{"-reverse"}, true},
        {{"-style", "fusion"}, true},
        {{"-style=fusion", "-platform", "xcb"}, true},
        // A window option's value may look like anything, even like one of ours.
        {{"-qwindowtitle", "--rate"}, true},
        {{"--rate", "2.9"}, false},
        {{"--help"}, false},
        {{"-h"}, false},
        {{"-reverse", "--version"}, false},
        {{"picture.png"}, false},
        {{"-reverse=1"}, false},
        {{"-"}, false},
    };
    for (const Case& c : cases) {
        // argv[0] is the program's own name, so it goes in first; without it the first option
        // would stand in the name's place.
        std::vector<const char*> argv{"cobweb"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        std::string shown;
        for (const char* argument : c.arguments) {
            shown += std::string(argument) + ' ';
        }
        EXPECT_EQ(wants_window(static_cast<int>(argv.size()), argv.data()), c.window) << shown;
    }
}

}  // namespace
}  // namespace cobweb
