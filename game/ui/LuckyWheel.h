#pragma once

#include "game/ui/UICanvas.h"

namespace game {

// The lucky wheel with its free and video spins.
class LuckyWheel : public UICanvas {};

}  // namespace game
