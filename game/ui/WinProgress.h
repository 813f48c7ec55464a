#pragma once

#include <optional>
#include <string>

#include "game/data/DataRewardEndGame.h"
#include "game/flow/TypeEquipment.h"

namespace game {

// How far the player is on the way to an item the win screen gives: the wins counted so far and
// the wins it takes, from the reward being counted now through every reward offered before it.
struct WinProgress {
    int done = 0;
    int needed = 0;

    // Nothing when the item is not among the rewards. `index` and `process` are the stored
    // reward index and wins towards it; an index outside the list counts from the first reward,
    // as the win screen does.
    static std::optional<WinProgress> Towards(const DataRewardEndGame& rewards, int index, int process,
                                              TypeEquipment type, int id);
    // "WINS 1/3".
    std::string Caption() const;
};

}  // namespace game
