#pragma once

#include "game/flow/TypeEquipment.h"

namespace game {

// One cosmetic reward: the item, the wins it takes and the coins given instead when it is owned.
struct RewardEndGame {
    TypeEquipment Type = TypeEquipment::SKIN;
    int Id = 0;
    int NumberWin = 0;
    int NumberCoinReplace = 0;
};

}  // namespace game
