#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace balance {

// What morphlet-balance was asked for.
struct BalanceOptions {
    std::vector<int> levels;              // display levels to keep, ascending, without repeats
    std::vector<uint64_t> seeds;          // in the order given
    std::vector<double> skills;           // in the order given
    std::vector<std::string> skillTexts;  // as passed on to the game, shortest form
    std::vector<std::string> profiles;    // kinds of player, in the order given
    int restartEvery = 0;                 // levels per program start; 0: one start per run
    std::string comparePath;              // an earlier balance.json to draw beside this one
    int jobs = 1;                         // child processes at once
    std::string morphlet;                 // the game binary
    std::string outDir;
    int maxAttempts = 0;       // levels one run may play, retries included
    int timeoutSeconds = 600;  // wall time of one child process
    std::string commandLine;   // as given, for the report's header

    int MaxLevel() const { return levels.empty() ? 0 : levels.back(); }
};

}  // namespace balance
