#include "game/data/DataLevels.h"

namespace game {

const DataLevelScene* DataLevels::Find(int buildIndex) const {
    for (const auto& s : scenes)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

void from_json(const nlohmann::json& j, DataLevelScene& s) {
    s.buildIndex = j.at("buildIndex").get<int>();
    s.kind = j.value("kind", s.kind);
    s.level = j.value("level", s.level);
    s.players = j.value("players", s.players);
    s.traps = j.value("traps", s.traps);
    s.tutorial = j.value("tutorial", s.tutorial);
    s.tuning = j.value("tuning", s.tuning);
}

void from_json(const nlohmann::json& j, DataLevels& d) {
    d.scenes = j.at("scenes").get<std::vector<DataLevelScene>>();
}

}  // namespace game
