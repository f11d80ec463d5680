#pragma once
// What a refused argument list says, for a test's failure message.

#include <string>
#include <variant>

#include "cli/command_line_options.h"

namespace cobweb {

// The refusal's text, or nothing when the arguments were not refused.
inline std::string refusal_text(const ParsedArguments& parsed) {
    const auto* refusal = std::get_if<Refusal>(&parsed);
    return refusal ? refusal->text.toStdString() : std::string();
}

}  // namespace cobweb
