#pragma once

#include "game/flow/GameServices.h"

namespace game {

// The run's own display over the level: the coin counter the taken coins fly to, and on races
// the progress strip and the word on who came first.
void BuildRunHud(const ServicesRef& services);

}  // namespace game
