#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class GameController;
class GameEvents;

// What one played level scene gave, for the command line's --report.
struct LevelReportEntry {
    int display_level = 0;
    int build_index = -1;
    int players = 1;
    bool reached_finish = false;
    std::string result;          // "win" or "lose" once decided: a win, a lost race or a death
    std::optional<float> force;  // of the finishing blow, 0 to 1, when one was struck
    int deaths = 0;
    int coins = 0;
    double sim_seconds = 0.0;  // unscaled time from the level's report to its end
    int frames = 0;
    int gold_after = 0;  // the wallet when the level was left (or when the report was read)
    int revives = 0;
    int ads_rewarded = 0;
    int ads_interstitial = 0;
    int ads_banner = 0;                          // banners shown (each load of one shows it again)
    std::map<std::string, int> interstitials;    // shown, by placement
    std::map<std::string, int> death_traps;      // deaths, by the trap that killed
    float speed = 0.f;                           // the runner's forward speed when the level began
    std::string race;                            // on a race: "runner_first", "bot_first" or "runner_died"
    std::optional<double> race_margin;           // seconds the second runner was behind the first
    int win_gold = 0;                            // the plain coins the win screen offered
    std::map<std::string, int> gold_in;          // gold added, by the wallet's tag
    std::map<std::string, int> gold_out;         // gold paid, by the wallet's tag
    std::vector<nlohmann::ordered_json> bought;  // {type, id, gold} in the order bought
    std::optional<int> shop_left;                // items sold for coins still not owned after the last buy
    bool finished = false;                       // won, lost a race, or left after a death
    bool left = false;                           // the next level (or the retry) has loaded
};

// One entry per loaded level scene, opened when its controller reports and finished when the level
// ends: a win or a lost race, or, after a death, when the level is left (a retry loads it anew).
// Deaths that a revive follows are counted in the same entry. Filled from the game's events.
class LevelReport {
public:
    // Hangs the report off the engine's game events (made with the hub).
    static void Listen(GameEvents& events);

    static const std::vector<LevelReportEntry>& Entries();
    // Levels that have ended and been left: their screens have paid what they pay.
    static int FinishedLevels();
    static nlohmann::ordered_json ToJson(const LevelReportEntry& entry);
    // The finished entries, in order.
    static nlohmann::ordered_json FinishedLevelsJson();
    // The entries of levels that have been left, in order.
    static nlohmann::ordered_json LeftLevelsJson();
    static void Clear();
};

}  // namespace game
