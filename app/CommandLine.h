#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace app {

// What the command line gave: options to run with, or an exit code with what to print (the help,
// the version, or a short reason the line was refused).
struct CommandLine {
    std::optional<AppOptions> options;
    int exitCode = 0;
    std::string out;  // for standard output (help, version)
    std::string err;  // for standard error: why the line was refused

    // args[0] is the program name.
    static CommandLine Parse(const std::vector<std::string>& args);
    static CommandLine Parse(int argc, char** argv);
};

// Refused command lines exit with this code; runs that fail on their own exit with 1.
constexpr int kUsageExitCode = 2;

}  // namespace app
