#pragma once

#include "game/data/TypeUnlockSkin.h"

namespace game {

// One entry of the character shop's catalogue.
struct DataShop {
    int idSkin = 0;  // the item's id within its kind, also its icon index
    TypeUnlockSkin typeUnlock = TypeUnlockSkin::NONE;
    int numberVideoUnlock = 0;
    int numberCoinUnlock = 0;
    int levelUnlock = 0;
};

}  // namespace game
