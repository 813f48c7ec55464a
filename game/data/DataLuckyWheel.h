#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/RewardEndGame.h"
#include "game/data/TypeGift.h"

namespace game {

// One slot of the wheel: coins, or an item (with the coins paid instead once it is owned).
struct DataRewardLuckyWheel {
    TypeGift Type = TypeGift::GOLD;
    int IdType = 0;  // the item id for HAT, SKIN and PET
    int Amount = 0;  // coins for GOLD
    int NumberCoinReplace = 0;
};

// The lucky wheel's designer table (content/DataLuckyWheel.json).
struct DataLuckyWheel {
    int NumberSpinDaily = 3;  // video spins allowed per calendar day
    std::vector<DataRewardLuckyWheel> ListDataRewrds;
    // The progress bar's free rewards; NumberWin is the total spin count that gives one.
    std::vector<RewardEndGame> ListDataReceiveFrees;

    // The slot of the next spin: every slot equally likely, whatever it holds.
    int GetIdLuckyWheel() const;
};

// Type is a kind name ("GOLD", "HAT", ...) or its number.
void from_json(const nlohmann::json& j, DataRewardLuckyWheel& d);
void from_json(const nlohmann::json& j, DataLuckyWheel& d);

}  // namespace game
