#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace balance {

// One played level of one run: an entry of the game's --report, named by the run it came from.
struct BalanceRow {
    std::string profile;  // the kind of player the pilot played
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
    double adSeconds = 0.0;  // the rewarded and interstitial ads it showed, at the settings' lengths
    int gold = 0;            // the wallet when the level was left
    int coins = 0;
    int players = 1;
    bool reachedFinish = false;
    double speed = 0.0;                          // the runner's when the level began
    std::map<std::string, int> deathTraps;       // deaths by the trap that killed
    std::string race;                            // "runner_first", "bot_first", "runner_died" or empty
    double raceMargin = 0.0;                     // seconds between the two runners at the finish
    int winGold = 0;                             // the plain coins of a win
    std::map<std::string, int> goldIn, goldOut;  // by the wallet's tag
    std::vector<std::string> bought;             // "SKIN 3", in the order bought
    int shopLeft = -1;                           // coin items left unowned after its buys; -1: none bought
    std::map<std::string, int> interstitials;    // by placement
    std::string command;                         // replays the run this row is in
};

}  // namespace balance
