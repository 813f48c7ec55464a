#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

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

// Runs a program as "nobody" when we are root (as itself otherwise), with its output to `log` (or
// nowhere) and no descriptor of ours held open, and waits for it: its exit status, -1 when it
// could not run. For servers that refuse to start as root, such as PostgreSQL's.
inline int RunProgramUnprivileged(const std::vector<std::string>& args,
                                  const std::string& log = "/dev/null") {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const int in = open("/dev/null", O_RDONLY);
        if (out < 0 || in < 0) _exit(126);
        if (geteuid() == 0) {
            if (fchown(out, 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0) _exit(126);
        }
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        for (int fd = 3; fd < 1024; ++fd)
            close(fd);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
