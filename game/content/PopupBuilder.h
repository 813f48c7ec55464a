#pragma once

namespace game {

// The two global popups over every screen: the message box and the waiting overlay. Both are
// built active so that their singletons resolve, and hide themselves when they wake.
void BuildGlobalPopups();

}  // namespace game
