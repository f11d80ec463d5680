#pragma once
// The help's text: docs/help.md, built into the program, with the build's version in it.

#include <QString>

namespace cobweb {

// `markdown` with its version place, the text from "<!--version-->" to "<!--/version-->"
// (both included), replaced by `version`; unchanged when it has no such place. The page reads
// well without the program, where the place says how to ask for the version.
// Example: "v <!--version-->ask<!--/version-->." with "0.3.0" gives "v 0.3.0.".
QString with_version(const QString& markdown, const QString& version);

// The built-in page with this build's version, as Markdown.
QString help_markdown();

// The version this build was made as, the one `cobweb --version` prints.
QString build_version();

}  // namespace cobweb
