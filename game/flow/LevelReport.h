#pragma once

#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class GameController;

// What one played level scene gave, for the command line's --report.
struct LevelReportEntry {
    int display_level = 0;
    int build_index = -1;
    int players = 1;
    bool reached_finish = false;
    int deaths = 0;
    int coins = 0;
    double sim_seconds = 0.0;  // unscaled time from the level's report to its end
    int frames = 0;
    bool finished = false;
};

// One entry per loaded level scene, opened when its controller reports and finished when the level
// ends: a win or a lost race, or, after a death, when the level is left (a retry loads it anew).
// Deaths that a revive follows are counted in the same entry.
class LevelReport {
public:
    static void BeginLevel(GameController* level);
    static void CountDeath(const GameController* level);
    static void ReachFinish(const GameController* level);
    static void EndLevel(const GameController* level);

    static const std::vector<LevelReportEntry>& Entries();
    // Entries of levels that have ended.
    static int FinishedLevels();
    static nlohmann::ordered_json ToJson(const LevelReportEntry& entry);
    // The finished entries, in order.
    static nlohmann::ordered_json FinishedLevelsJson();
    static void Clear();
};

}  // namespace game
