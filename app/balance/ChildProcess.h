#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace balance {

// A program started from an argument vector (no shell between), its output sent to files.
// The destructor kills and reaps it if it still runs.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // args[0] is the program's path. False with the reason in `error` when it could not start.
    bool Start(const std::vector<std::string>& args, const std::string& stdoutPath,
               const std::string& stderrPath, std::string* error);
    // The wait status once the child has ended; nothing while it runs.
    std::optional<int> Poll();
    // Ends it at once and reaps it.
    void Kill();
    bool Running() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // "exited with 3", "killed by signal 11 (Segmentation fault)"; empty for a clean exit.
    static std::string DescribeFailure(int status);

private:
    pid_t pid_ = -1;
};

}  // namespace balance
