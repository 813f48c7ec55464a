#include "game/data/GameConfig.h"

namespace game {

// Members the file leaves out keep the defaults of a new asset.
void from_json(const nlohmann::json& j, GameConfig& c) {
#define MORPHLET_READ(field) c.field = j.value(#field, c.field)
    MORPHLET_READ(TrapAmount);
    MORPHLET_READ(HumanAmount);
    MORPHLET_READ(LootAmount);
    MORPHLET_READ(JumpTime);
    MORPHLET_READ(ForceX1Finish);
    MORPHLET_READ(BaseForceFinish);
    MORPHLET_READ(HeartBoss);
    MORPHLET_READ(BaseSpeed);
    MORPHLET_READ(HeroSpeed);
    MORPHLET_READ(CoinAddInGame);
    MORPHLET_READ(TimeEachHitOfBoss);
    MORPHLET_READ(SpeedTest);
    MORPHLET_READ(SpeedTouch);
    MORPHLET_READ(ControlLimit);
    MORPHLET_READ(ControlSensitivity);
    MORPHLET_READ(TimeSpeedUp);
    MORPHLET_READ(SpeedUp);
    MORPHLET_READ(TimeSpeedDown);
    MORPHLET_READ(SpeedDown);
    MORPHLET_READ(TimeSword);
    MORPHLET_READ(TagTrap);
    MORPHLET_READ(TagMorphlet);
    MORPHLET_READ(ListTrap);
#undef MORPHLET_READ
}

}  // namespace game
