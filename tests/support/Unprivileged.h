#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

// Runs `check` as a user that file permissions apply to. Root passes every permission check, so
// under root (as in CI) it runs in a forked child that drops to "nobody" first. `check` returns
// what went wrong, or an empty text.
inline std::string RunUnprivileged(const std::function<std::string()>& check) {
    if (geteuid() != 0) return check();
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "pipe failed";
    const pid_t pid = fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        close(pipeFds[0]);
        std::string result = (setgid(65534) == 0 && setuid(65534) == 0) ? check() : "could not drop root";
        if (result.empty()) result = "ok";
        [[maybe_unused]] ssize_t n = write(pipeFds[1], result.data(), result.size());
        close(pipeFds[1]);
        _exit(0);
    }
    close(pipeFds[1]);
    std::string result;
    char buf[512];
    for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;)
        result.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status)) return "the unprivileged check crashed";
    return result == "ok" ? std::string() : (result.empty() ? "no answer from the check" : result);
}
