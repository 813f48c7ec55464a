#pragma once

#include <cstdint>
#include <string>

namespace balance {

// One played level of one run: an entry of the game's --report, named by the run it came from.
struct BalanceRow {
    uint64_t seed = 0;
    double skill = 0.0;
    int level = 0;       // display level
    int attempt = 1;     // 1 for the first play of the level in its run, 2 after one loss...
    int entry = 0;       // its index in the report's "levels", for a replay
    std::string result;  // "win", "lose" or "none"
    int deaths = 0;
    int revives = 0;
    int adsRewarded = 0;
    int adsInterstitial = 0;
    int adsBanner = 0;
    double simSeconds = 0.0;
    int gold = 0;  // the wallet when the level was left
    int coins = 0;
    int players = 1;
    bool reachedFinish = false;
    std::string command;  // replays the run this row is in
};

}  // namespace balance
