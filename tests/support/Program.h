#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace test_support {

// A program of ours started as a maker or a player starts it; its standard output (and, when asked,
// its standard error) is readable.
class Program {
public:
    explicit Program(std::vector<std::string> args, bool withStderr = false) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            if (withStderr) dup2(out[1], 2);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(out[1]);
        stdout_ = fdopen(out[0], "r");
    }
    ~Program() {
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            Wait();
        }
        if (stdout_) std::fclose(stdout_);
    }
    std::string ReadLine() {
        char line[512];
        return stdout_ && std::fgets(line, sizeof line, stdout_) ? std::string(line) : std::string();
    }
    // Everything left on the output, up to its end.
    std::string ReadRest() {
        std::string out;
        for (std::string line; !(line = ReadLine()).empty();)
            out += line;
        return out;
    }
    void Signal(int sig) { kill(pid_, sig); }
    int Wait() {
        int status = 0;
        if (!reaped_) waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
    FILE* stdout_ = nullptr;
};

}  // namespace test_support
