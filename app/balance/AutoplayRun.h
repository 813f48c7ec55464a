#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/balance/BalanceOptions.h"
#include "app/balance/BalanceRow.h"
#include "app/balance/ChildProcess.h"

namespace balance {

// The headless autoplay of one kind of player, seed and skill, from a fresh save until the last level
// asked for has been won or the run has played its number of levels (retries included). Its command
// replays every row.
class AutoplayRun {
public:
    using Clock = std::chrono::steady_clock;
    enum class Step { Running, Again, Done };

    AutoplayRun(const BalanceOptions& options, size_t profile, uint64_t seed, size_t skill);
    ~AutoplayRun();

    // Starts the game for the current number of levels; false (and Done) when it cannot start.
    bool Start(Clock::time_point now);
    // Running while the game plays, then Done.
    Step Poll(Clock::time_point now);
    // Stops the game (on an interruption) and keeps what earlier rounds gave.
    void Abandon(const std::string& why);

    const std::string& profile() const { return options_.profiles[profile_]; }
    const std::string& profileDescription() const { return profileDescription_; }
    uint64_t seed() const { return seed_; }
    double skill() const { return options_.skills[skill_]; }
    const std::string& skillText() const { return options_.skillTexts[skill_]; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    bool complete() const { return complete_; }
    int highestWin() const { return highestWin_; }
    int budget() const { return budget_; }
    int rounds() const { return rounds_; }
    const std::string& command() const { return command_; }
    int levelsPlayed() const { return levelsPlayed_; }  // by the command, 0 before a round ended
    const std::vector<BalanceRow>& rows() const { return rows_; }
    std::string Name() const;

    // The shell line that plays the run again, in a fresh data folder, with the report on stdout.
    std::string ReplayCommand() const;

private:
    std::vector<std::string> Arguments(const std::filesystem::path& dir) const;
    Step Finish(int status);
    void Fail(const std::string& why);
    void RemoveFolder();
    std::string LastErrorLine() const;

    const BalanceOptions& options_;
    size_t profile_;
    uint64_t seed_;
    size_t skill_;
    int budget_;
    int rounds_ = 0;
    std::filesystem::path dir_;
    std::unique_ptr<ChildProcess> child_;
    Clock::time_point started_;
    std::string error_;
    bool complete_ = false;
    int highestWin_ = 0;
    std::string command_;
    int levelsPlayed_ = 0;
    std::vector<BalanceRow> rows_;
    std::string profileDescription_;
};

}  // namespace balance
