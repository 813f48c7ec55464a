#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/data/DataElementGift.h"
#include "game/services/IdPack.h"

namespace game {

// What one purchase pack gives, in order.
struct InfoPackage {
    std::string name;
    std::vector<DataElementGift> listRewardPack;
};

// The purchase packs' contents (content/DataShopIap.json), by pack.
struct DataShopIap {
    std::map<IdPack, InfoPackage> dictInfoPackage;
};

// Packs are keyed by name ("NO_ADS_BASIC"), gifts typed by name ("GOLD"); an unknown pack or gift
// is left out with a log line.
void from_json(const nlohmann::json& j, InfoPackage& p);
void from_json(const nlohmann::json& j, DataShopIap& d);

}  // namespace game
