/*
 * Scans the arguments after the program's name and answers false at the first one that is not a
 * known single-dash window option; reaching the end, also with no arguments, gives true. A name in
 * the first table takes a value, after "=" or as the next argument, while a name in the second
 * must stand alone.
 */
#include "cli/window_arguments.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace cobweb {
namespace {

// The toolkit's window options, without their dash, that take a value as the next argument
// (or after "=").
constexpr std::array options_with_value = {
    std::string_view("platform"),        std::string_view("platformpluginpath"),
    std::string_view("platformtheme"),   std::string_view("plugin"),
    std::string_view("qwindowgeometry"), std::string_view("qwindowicon"),
    std::string_view("qwindowtitle"),    std::string_view("geometry"),
    std::string_view("title"),           std::string_view("icon"),
    std::string_view("display"),         std::string_view("name"),
    std::string_view("session"),         std::string_view("visual"),
    std::string_view("style"),           std::string_view("stylesheet"),
};

constexpr std::array options_alone = {
    std::string_view("reverse"), std::string_view("nograb"),      std::string_view("dograb"),
    std::string_view("sync"),    std::string_view("widgetcount"), std::string_view("testability"),
};

template <typename Names>
bool is_one_of(std::string_view name, const Names& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

bool wants_window(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        // The length is tested first so that argument[1] exists; a lone "-" is refused by it.
        if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-') {
            return false;
        }
        const std::string_view option = argument.substr(1);
        const std::size_t equals = option.find('=');
        // Without "=" the position is npos, and substr then takes the whole option.
        const std::string_view name = option.substr(0, equals);
        if (is_one_of(name, options_with_value)) {
            if (equals == std::string_view::npos) {
                // The value is skipped unread, so it may itself start with a dash. If the option
                // is the last argument, the loop simply ends.
                ++i;  // its value
            }
        } else if (equals != std::string_view::npos || !is_one_of(name, options_alone)) {
            // Reached by an unknown name and by a valueless option written with "=", such as
            // "-reverse=1".
            return false;
        }
    }
    return true;
}

}  // namespace cobweb
