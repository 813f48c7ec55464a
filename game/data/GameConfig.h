#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// A level's tuning record, shared by every level scene that names it. Changed in memory while the
// program runs (display-level overrides, difficulty after a win) and never written back.
struct GameConfig {
    int TrapAmount = 6;
    int HumanAmount = 12;
    int LootAmount = 3;
    float JumpTime = 0.1f;
    float ForceX1Finish = 20000.f;
    float BaseForceFinish = 20000.f;
    float HeartBoss = 1000.f;
    float BaseSpeed = 20.f;
    float HeroSpeed = 25.f;
    int CoinAddInGame = 5;
    float TimeEachHitOfBoss = 3.f;
    float SpeedTest = 150.f;
    float SpeedTouch = 150.f;
    float ControlLimit = -0.7f;
    float ControlSensitivity = 10.f;
    float TimeSpeedUp = 2.f;
    float SpeedUp = 2.f;
    float TimeSpeedDown = 2.f;
    float SpeedDown = 0.5f;
    float TimeSword = 3.f;
    std::vector<std::string> TagTrap;
    std::vector<std::string> TagMorphlet;
    std::vector<std::vector<int>> ListTrap;
};

void from_json(const nlohmann::json& j, GameConfig& c);

}  // namespace game
