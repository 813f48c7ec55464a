#pragma once

namespace game {

// The game scene's advertising: the ads facade with its mediation controller, and the loading
// overlay that starts the app-open ads.
void BuildAdServices();

}  // namespace game
