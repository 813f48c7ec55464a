/*
 * Reads the list of level scenes from JSON and looks scenes up by build index. An entry without a
 * usable index throws, while most other members fall back to defaults.
 */
#include "game/data/DataLevels.h"

#include "engine/assets/ContentNumber.h"

namespace game {
namespace {
constexpr const char* kRecord = "levels";
}  // namespace

const DataLevelScene* DataLevels::Find(int buildIndex) const {
    // With duplicate indices the first entry wins. The pointer refers into the vector, so it must
    // not be kept once scenes changes.
    for (const auto& s : scenes)
        if (s.buildIndex == buildIndex) return &s;
    return nullptr;
}

void from_json(const nlohmann::json& j, DataLevelScene& s) {
    if (!j.contains("buildIndex")) throw nlohmann::json::out_of_range::create(403, "no buildIndex", &j);
    // Ranges: scenes 0..10000, levels 0..1 000 000, one or two players, 1..20 traps.
    if (!engine::ReadContentNumber(j, kRecord, "buildIndex", s.buildIndex, 0, 10000, -1))
        throw nlohmann::json::type_error::create(302, "buildIndex out of range", &j);
    s.kind = j.value("kind", s.kind);
    engine::ReadContentNumber(j, kRecord, "level", s.level, 0, 1'000'000, s.level);
    engine::ReadContentNumber(j, kRecord, "players", s.players, 1, 2, 1);
    engine::ReadContentNumber(j, kRecord, "traps", s.traps, 1, 20, s.traps);
    s.tutorial = j.value("tutorial", s.tutorial);
    engine::ReadContentNumber(j, kRecord, "tutorialSections", s.tutorialSections, 0, 20, 0);
    // A key of another type is ignored and the default stays, whereas a wrongly typed tutorial or
    // tuning throws.
    if (const auto key = j.find("key"); key != j.end() && key->is_boolean()) s.key = key->get<bool>();
    s.tuning = j.value("tuning", s.tuning);
}

void from_json(const nlohmann::json& j, DataLevels& d) {
    // One throwing entry abandons the whole list, and d.scenes then keeps its previous content.
    d.scenes = j.at("scenes").get<std::vector<DataLevelScene>>();
}

}  // namespace game
