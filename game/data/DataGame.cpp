#include "game/data/DataGame.h"

namespace game {

void from_json(const nlohmann::json& j, DataSectionTemplate& t) {
    t.name = j.at("name").get<std::string>();
    if (auto it = j.find("position"); it != j.end()) {
        const auto& p = *it;
        t.localPosition = {p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<float>()};
    }
}

// Members the file leaves out keep the defaults of a new asset.
void from_json(const nlohmann::json& j, DataGame& d) {
#define MORPHLET_READ(field) d.field = j.value(#field, d.field)
    MORPHLET_READ(SpaceBetween2Map);
    MORPHLET_READ(SpaceEnermy);
    MORPHLET_READ(SpaceHighWall);
    MORPHLET_READ(SpeedBotMoveHorizontal);
    MORPHLET_READ(HeartBoss);
    MORPHLET_READ(DamagePlayer);
#undef MORPHLET_READ
    if (j.contains("ListMapTrap1"))
        d.ListMapTrap1 = j.at("ListMapTrap1").get<std::vector<DataSectionTemplate>>();
    if (j.contains("ListMapTrap2"))
        d.ListMapTrap2 = j.at("ListMapTrap2").get<std::vector<DataSectionTemplate>>();
}

}  // namespace game
