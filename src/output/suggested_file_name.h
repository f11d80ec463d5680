#pragma once
// Names offered when saving, so that a saved file says which plot it holds.

#include <QString>

namespace cobweb {

// The picture's name from the two bars' positions, always with "." in the numbers so that the
// name is the same on every system: rate position 580 and start position 50 give
// "cobweb-w2.900-x0.50.png".
QString suggested_picture_name(int rate_position, int start_position);

// The history's name in the same form: "cobweb-w2.900-x0.50.txt".
QString suggested_history_name(int rate_position, int start_position);

// A bar position as the value it stands for, with a fixed number of decimals and ".":
// position_text(580, 200, 3) == "2.900", position_text(50, 100, 2) == "0.50".
QString position_text(int position, int positions_per_unit, int decimals);

}  // namespace cobweb
