#pragma once
// Where a write to a path ends up.

#include <QString>

namespace cobweb {

// The absolute path of the file that writing to `path` replaces: each link followed to its
// target, a dangling one too (a write creates what it names), the folders' links and "." and
// ".." resolved as far as the folders exist. Two outputs with the same final target would be
// one file written twice. A chain of links that does not end (a loop) is left where it stands.
// Example: with t.csv a link to a.png and no a.png yet, final_target("t.csv") is the working
// folder's /a.png, as is final_target("./a.png").
QString final_target(const QString& path);

}  // namespace cobweb
