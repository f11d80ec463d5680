#pragma once

class QComboBox;

namespace cobweb {

// On this platform the toolkit gives a choice box the text of its current choice as its name,
// so a screen reader announces "None" where the box is called "Second start", whatever
// accessible name it has. After this call `box` reads with its accessible name as its name and
// its current choice as its value, and still opens its list on the reader's command. Call it
// from the window's constructor, before anything asks for the box's interface; the first call
// installs the rule for the whole program.
void read_by_its_name(QComboBox& box);

}  // namespace cobweb
