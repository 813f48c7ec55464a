#include "game/data/GameConfig.h"

#include "engine/assets/ContentNumber.h"

namespace game {
namespace {

constexpr const char* kRecord = "GameConfig";
constexpr int kFormCount = 13;  // TypeMorphlet values 0..12

}  // namespace

// Members the file leaves out keep the defaults of a new asset. Each number has the range that
// keeps a level playable and finishing; the last value is what the shipped GameConfig.json holds,
// used instead of a value outside the range.
void from_json(const nlohmann::json& j, GameConfig& c) {
#define MORPHLET_READ(field, lo, hi, shipped) \
    engine::ReadContentNumber<decltype(c.field)>(j, kRecord, #field, c.field, lo, hi, shipped)
    MORPHLET_READ(TrapAmount, 0, 1000, 6);
    MORPHLET_READ(HumanAmount, 2, kFormCount, 13);
    MORPHLET_READ(LootAmount, 1, 6, 3);
    MORPHLET_READ(JumpTime, 0.01f, 5.f, 0.1f);
    MORPHLET_READ(ForceX1Finish, 0.f, 1e7f, 20000.f);
    MORPHLET_READ(BaseForceFinish, 0.f, 1e7f, 20000.f);
    MORPHLET_READ(HeartBoss, 1.f, 1e6f, 1000.f);
    MORPHLET_READ(BaseSpeed, 1.f, 200.f, 20.f);
    MORPHLET_READ(HeroSpeed, 0.f, 1000.f, 25.f);
    MORPHLET_READ(CoinAddInGame, 0, 10000, 5);
    MORPHLET_READ(TimeEachHitOfBoss, 0.05f, 60.f, 3.f);
    MORPHLET_READ(SpeedTest, 0.f, 10000.f, 150.f);
    MORPHLET_READ(SpeedTouch, 1.f, 10000.f, 150.f);
    MORPHLET_READ(ControlLimit, 0.01f, 10.f, 0.7f);
    MORPHLET_READ(ControlSensitivity, 0.01f, 1000.f, 10.f);
    MORPHLET_READ(TimeSpeedUp, 0.f, 60.f, 2.f);
    MORPHLET_READ(SpeedUp, 0.1f, 10.f, 2.f);
    MORPHLET_READ(TimeSpeedDown, 0.f, 60.f, 2.f);
    MORPHLET_READ(SpeedDown, 0.05f, 1.f, 0.5f);
    MORPHLET_READ(TimeSword, 0.f, 60.f, 3.f);
#undef MORPHLET_READ
    c.TagTrap = j.value("TagTrap", c.TagTrap);
    c.TagMorphlet = j.value("TagMorphlet", c.TagMorphlet);
    if (auto it = j.find("ListTrap"); it != j.end()) {
        if (!it->is_array()) throw nlohmann::json::type_error::create(302, "ListTrap is no list", &*it);
        c.ListTrap.assign(it->size(), {});
        // A form that does not exist can pass no trap.
        for (size_t trap = 0; trap < it->size(); ++trap) {
            const auto& forms = (*it)[trap];
            if (!forms.is_array())
                throw nlohmann::json::type_error::create(302, "ListTrap entry is no list", &forms);
            for (const auto& form : forms) {
                if (form.is_number_integer() && form.get<int64_t>() >= 0 && form.get<int64_t>() < kFormCount)
                    c.ListTrap[trap].push_back(int(form.get<int64_t>()));
                else
                    engine::Debug::LogWarning(
                        fmt::format("{}: ListTrap[{}] holds {}, no form of 0..{}; dropped", kRecord, trap,
                                    form.dump(), kFormCount - 1));
            }
        }
    }
}

}  // namespace game
