#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector.h"
#include "game/common/Prefab.h"

namespace game {

// One section template of the track: the builder it names and where a new copy sits under the
// level's MapParent. The prefab is resolved from the name by the level content.
struct DataSectionTemplate {
    std::string name;
    engine::Vector3 localPosition;
    PrefabRef prefab;
};

// The layout record of a level: section templates in TypeTrap order (value − 1) and spacings.
struct DataGame {
    std::vector<DataSectionTemplate> ListMapTrap1;
    std::vector<DataSectionTemplate> ListMapTrap2;
    float SpaceBetween2Map = 100.f;
    float SpaceEnermy = 110.f;
    float SpaceHighWall = 8.f;
    float SpeedBotMoveHorizontal = 20.f;
    int HeartBoss = 1000;
    int DamagePlayer = 100;
};

void from_json(const nlohmann::json& j, DataSectionTemplate& t);
void from_json(const nlohmann::json& j, DataGame& d);

}  // namespace game
