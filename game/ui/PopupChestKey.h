#pragma once

#include "game/data/RewardEndGame.h"
#include "game/ui/UICanvas.h"

namespace game {

// The key-chest popup: a row of chests, one of them holding the prize.
class PopupChestKey : public UICanvas {
public:
    RewardEndGame reward;

    void Init(const RewardEndGame& _reward) { reward = _reward; }
};

}  // namespace game
