#pragma once

#include "game/ui/UICanvas.h"

namespace game {

// The character shop of skins and pets.
class ShopCharacter : public UICanvas {};

}  // namespace game
