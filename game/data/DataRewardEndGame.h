#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/RewardEndGame.h"

namespace game {

// The cosmetic rewards of the win screen's progress, in the order they are offered
// (content/DataRewardEndGame.json). The list is cyclic: after the last entry the first follows.
struct DataRewardEndGame {
    std::vector<RewardEndGame> Datas;
};

// Type is a kind name ("SKIN", "PET", "HAT", "SKILL") or its number.
void from_json(const nlohmann::json& j, RewardEndGame& r);
void from_json(const nlohmann::json& j, DataRewardEndGame& d);

}  // namespace game
