/*
 * Starts a program with posix_spawn, checks on it without blocking and collects its exit status.
 * The process id is the shared state: it is positive from a successful Start until Poll or Kill
 * has reaped the child, and resetting it then keeps a later signal from hitting an unrelated
 * process that got the same id.
 */
#include "app/balance/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

extern char** environ;

namespace balance {

ChildProcess::~ChildProcess() {
    Kill();
}

bool ChildProcess::Start(const std::vector<std::string>& args, const std::string& stdoutPath,
                         const std::string& stderrPath, std::string* error) {
    std::vector<char*> argv;
    // The pointers refer to the strings in args, which outlive the spawn call; the cast only
    // satisfies the C signature.
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // The argument array must end with a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Reading standard input gives end of file at once, so the child cannot wait on the terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        if (error) *error = fmt::format("cannot start {}: {}", args[0], std::strerror(rc));
        return false;
    }
    pid_ = pid;
    return true;
}

std::optional<int> ChildProcess::Poll() {
    if (pid_ <= 0) return std::nullopt;
    int status = 0;
    const pid_t done = ::waitpid(pid_, &status, WNOHANG);
    if (done == 0) return std::nullopt;
    if (done < 0 && errno == EINTR) return std::nullopt;
    pid_ = -1;
    // Reaped elsewhere or lost: there is no status to tell, so it counts as a failure.
    return done == pid_t(-1) ? std::optional<int>(-1) : std::optional<int>(status);
}

void ChildProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    // A signal can cut the wait short; without the retry the child could stay behind as a zombie.
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
}

std::string ChildProcess::DescribeFailure(int status) {
    // The mark Poll returns for a lost child, tested before the wait macros because it is no real
    // status.
    if (status == -1) return "ended without a status";
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? std::string() : fmt::format("exited with {}", WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    return fmt::format("ended with status {}", status);
}

}  // namespace balance
