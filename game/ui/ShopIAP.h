#pragma once

#include "game/ui/UICanvas.h"

namespace game {

// The purchase shop of coin packs and ad removal.
class ShopIAP : public UICanvas {};

}  // namespace game
