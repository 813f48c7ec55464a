#include "game/data/DataGame.h"

#include "engine/assets/ContentNumber.h"

namespace game {
namespace {

constexpr const char* kRecord = "DataGame";
constexpr float kFarthest = 1e5f;  // a section placed farther than this is off any track
constexpr int kMostPunches = 200;  // a duel longer than this would never end for a player

}  // namespace

void from_json(const nlohmann::json& j, DataSectionTemplate& t) {
    t.name = j.at("name").get<std::string>();
    if (auto it = j.find("position"); it != j.end()) {
        const auto& p = *it;
        float xyz[3] = {0.f, 0.f, 0.f};
        for (int i = 0; i < 3; ++i) {
            const auto& v = p.at(size_t(i));
            if (!v.is_number() || !(std::abs(v.get<double>()) <= kFarthest))
                engine::Debug::LogWarning(
                    fmt::format("{}: section \"{}\" position {} is outside -{}..{}; using 0", kRecord, t.name,
                                v.dump(), kFarthest, kFarthest));
            else
                xyz[i] = float(v.get<double>());
        }
        t.localPosition = {xyz[0], xyz[1], xyz[2]};
    }
}

// Members the file leaves out keep the defaults of a new asset. Each number has the range that
// keeps a level playable and finishing; the last value is what the shipped DataGame.json holds.
void from_json(const nlohmann::json& j, DataGame& d) {
#define MORPHLET_READ(field, lo, hi, shipped) \
    engine::ReadContentNumber<decltype(d.field)>(j, kRecord, #field, d.field, lo, hi, shipped)
    MORPHLET_READ(SpaceBetween2Map, 1.f, 10000.f, 100.f);
    MORPHLET_READ(SpaceEnermy, 1.f, 10000.f, 110.f);
    MORPHLET_READ(SpaceHighWall, 0.f, 1000.f, 8.f);
    MORPHLET_READ(SpeedBotMoveHorizontal, 0.1f, 1000.f, 20.f);
    MORPHLET_READ(HeartBoss, 1, 1000000, 1000);
    MORPHLET_READ(DamagePlayer, 1, 1000000, 100);
#undef MORPHLET_READ
    if (d.HeartBoss > kMostPunches * d.DamagePlayer) {
        engine::Debug::LogWarning(
            fmt::format("{}: HeartBoss {} takes more than {} blows of DamagePlayer {}; using "
                        "1000 and 100",
                        kRecord, d.HeartBoss, kMostPunches, d.DamagePlayer));
        d.HeartBoss = 1000;
        d.DamagePlayer = 100;
    }
    if (j.contains("ListMapTrap1"))
        d.ListMapTrap1 = j.at("ListMapTrap1").get<std::vector<DataSectionTemplate>>();
    if (j.contains("ListMapTrap2"))
        d.ListMapTrap2 = j.at("ListMapTrap2").get<std::vector<DataSectionTemplate>>();
}

}  // namespace game
