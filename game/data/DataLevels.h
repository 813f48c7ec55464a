#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// One level scene of the build (content/levels.json).
struct DataLevelScene {
    int buildIndex = 0;
    std::string kind = "normal";  // "bonus", "tutorial" or "normal"
    int level = 0;                // number within its run of scenes
    int players = 1;              // 1, or 2 for a race against the bot
    int traps = 3;
    bool tutorial = false;
    int tutorialSections = 0;           // the sections nearest the start on which every pad passes
    bool key = true;                    // a key for the chests lies on the track
    std::string tuning = "GameConfig";  // data asset of the level's tuning record
};

struct DataLevels {
    std::vector<DataLevelScene> scenes;

    const DataLevelScene* Find(int buildIndex) const;
};

void from_json(const nlohmann::json& j, DataLevelScene& s);
void from_json(const nlohmann::json& j, DataLevels& d);

}  // namespace game
