#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/balance/BalanceOptions.h"

namespace balance {

// What the command line gave: options to run with, or an exit code with what to print.
struct BalanceCommandLine {
    std::optional<BalanceOptions> options;
    int exitCode = 0;
    std::string out;  // the help
    std::string err;  // one short line: why the line was refused

    // args[0] is the program's path; `defaultMorphlet` is the game binary used without --morphlet,
    // `cores` the default number of jobs.
    static BalanceCommandLine Parse(const std::vector<std::string>& args, const std::string& defaultMorphlet,
                                    int cores);
};

constexpr int kUsageExitCode = 2;
// Bounds that keep a mistyped line from queueing a week of runs.
constexpr int kMaxLevel = 1000;
constexpr size_t kMaxSeeds = 10000;
constexpr size_t kMaxSkills = 20;
constexpr int kMaxJobs = 256;

}  // namespace balance
