#pragma once

#include <nlohmann/json.hpp>

namespace game {

// What the player did with cosmetics since the last reset of the process state, for the command
// line's report: the gold paid in the character shop, and the owned and equipped items read from the store.
class CosmeticsLedger {
public:
    static void AddGoldSpent(int gold);
    static int GoldSpent();
    static void Reset();
    // Skins and pets the shop sells for coins that the player does not own yet.
    static int CoinItemsLeft();
    // {"owned": [{"type": "SKIN", "id": 0}, ...], "equipped": {"skin": id, "pet": id}}; -1 for none.
    static nlohmann::ordered_json Report();
};

}  // namespace game
