#pragma once

namespace cobweb {

// Lets assistive tools see every PositionBar through PositionBarAccessible. Safe to call
// more than once.
void install_position_bar_accessible();

}  // namespace cobweb
