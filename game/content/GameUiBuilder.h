#pragma once

#include "game/flow/GameServices.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace game {

class SpeedLines;
class UiController;

// The game scene's interface: the screen registry with the lobby and top bar, the win and lose
// screens, the reward popups, the loading overlay, the no-connection notice, the joystick
// "Movement" and the lobby background.
struct GameUi {
    UiController* controller = nullptr;
    engine::Image* background = nullptr;
    SpeedLines* speedLines = nullptr;
};

GameUi BuildGameUi(const ServicesRef& services);

}  // namespace game
