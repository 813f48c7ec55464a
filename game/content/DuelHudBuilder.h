#pragma once

#include "game/flow/GameServices.h"

namespace game {

class UiController;

// The duel HUD under the registry's canvas, behind the screens: the two health bars, the tap
// button and the force bar (closed).
void BuildDuelHud(UiController& controller, const ServicesRef& services);

}  // namespace game
