#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/DataShop.h"

namespace game {

// The character shop's catalogue, one list per kind in display order
// (content/DataShopSkin.json). The lobby's gift box draws from the skin and hat lists.
struct DataShopSkin {
    std::vector<DataShop> listDataShopHats;
    std::vector<DataShop> listDataShopSkins;
    std::vector<DataShop> listDataShopPets;
    std::vector<DataShop> listDataShopSkills;
};

// typeUnlock is a number or a list of flag names (["COIN", "VIDEO"]).
void from_json(const nlohmann::json& j, DataShop& d);
void from_json(const nlohmann::json& j, DataShopSkin& d);

}  // namespace game
