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

// The headless autoplay of one seed at one skill, from a fresh profile up to the last level asked
// for. The game stops after a number of played levels (retries included), not at a level, so the
// run starts with about one play per level and, while the pilot has not got past the last level, plays
// again from the start with more. The same seed plays the same levels, so the longer run repeats
// the shorter one and its command replays every row.
class AutoplayRun {
public:
    using Clock = std::chrono::steady_clock;
    enum class Step { Running, Again, Done };

    AutoplayRun(const BalanceOptions& options, uint64_t seed, size_t skill);
    ~AutoplayRun();

    // Starts the game for the current number of levels; false (and Done) when it cannot start.
    bool Start(Clock::time_point now);
    // Running while the game plays; Again when it must be started again with more levels.
    Step Poll(Clock::time_point now);
    // Stops the game (on an interruption) and keeps what earlier rounds gave.
    void Abandon(const std::string& why);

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
    static std::string ReplayCommand(const std::string& morphlet, const std::string& skill, uint64_t seed,
                                     int levels);
    // The number of levels the first round plays.
    static int FirstBudget(int maxLevel, int cap);
    // The next number of levels to play: the plays per level won so far, with room to spare.
    static int NextBudget(int budget, int maxLevel, int highestWin, int cap);

private:
    std::vector<std::string> Arguments(const std::filesystem::path& dir) const;
    Step Finish(int status);
    void Fail(const std::string& why);
    void RemoveFolder();
    std::string LastErrorLine() const;

    const BalanceOptions& options_;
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
};

}  // namespace balance
