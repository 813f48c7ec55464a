#pragma once

#include "game/flow/GameServices.h"

namespace game {

// The game scene's advertising: the ads facade with its mediation controller, and the loading
// overlay that starts the app-open ads.
void BuildAdServices(const ServicesRef& services);

}  // namespace game
