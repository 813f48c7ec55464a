/*
 * Spawns the game as a child process, follows it through waitpid and keeps its standard error in a
 * temporary file that goes with the object. A child can be reaped only once, so reaped_ guards
 * each wait, and the stored status serves later calls.
 */
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace test_support {

// The real game binary, started as a player would start it
// (MORPHLET_BINARY: the service tests'). Standard output is dropped, standard error kept.
class GameProcess {
public:
    explicit GameProcess(std::vector<std::string> args) {
        args.insert(args.begin(), MORPHLET_BINARY);
        std::vector<char*> argv;
        // These pointers reach into the strings of args, so the binary's path has to be inserted
        // before they are taken.
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, stderrPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~GameProcess() {
        // Once reaped, the process id may belong to another process and must not be signalled.
        if (pid_ > 0 && !reaped_) Kill();
        std::error_code ec;
        std::filesystem::remove(stderrPath_, ec);
    }
    bool Started() const { return pid_ > 0; }
    // True while it runs; once it has ended, `status` is its wait status.
    bool Running() {
        if (reaped_) return false;
        if (waitpid(pid_, &status_, WNOHANG) == pid_) reaped_ = true;
        return !reaped_;
    }
    // Needs a started process that has not been reaped; the destructor checks both first.
    void Kill() {
        kill(pid_, SIGKILL);
        Wait();
    }
    // Blocks until the end. Gives the exit code, or -1 when a signal ended the process, as after
    // Kill.
    int Wait() {
        if (!reaped_) waitpid(pid_, &status_, 0);
        reaped_ = true;
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
    }
    std::string Stderr() const {
        std::ifstream in(stderrPath_);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
    // Process id and clock ticks together keep the files of several games apart.
    std::string stderrPath_ = (std::filesystem::temp_directory_path() /
                               ("morphlet-game-" + std::to_string(getpid()) + "-" +
                                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
                                  .string();
};

}  // namespace test_support
