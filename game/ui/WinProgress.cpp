/*
 * Adds up the wins needed to reach a given item, walking the reward list as a ring from the
 * current reward.
 */
#include "game/ui/WinProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Saturating.h"

namespace game {

std::optional<WinProgress> WinProgress::Towards(const DataRewardEndGame& rewards, int index, int process,
                                                TypeEquipment type, int id) {
    const int count = int(rewards.Datas.size());
    if (index < 0 || index >= count) index = 0;
    int needed = 0;
    for (int k = 0; k < count; ++k) {
        const RewardEndGame& reward = rewards.Datas[size_t((index + k) % count)];
        // With wins of 3, 5 and 2 and index 1, reaching reward 0 takes 5 + 2 + 3 = 10. Counting at
        // least 1 per reward keeps the clamp's upper bound from going below 0.
        needed = engine::SaturatingAdd(needed, std::max(reward.NumberWin, 1));
        if (reward.Type == type && reward.Id == id)
            return WinProgress{std::clamp(process, 0, needed - 1), needed};
    }
    return std::nullopt;
}

std::string WinProgress::Caption() const {
    return fmt::format("WINS {0}/{1}", done, needed);
}

}  // namespace game
