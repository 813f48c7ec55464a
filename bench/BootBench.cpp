// BM_Boot/cold and BM_Boot/warm: the real `morphlet --headless` started as a child process, timed
// from the spawn until it logs that the lobby is ready (it does so on stderr with --verbose).
// Cold: a fresh data folder each time; warm: a second start on the folder the first one left.
// Counters: boot_ms (spawn to lobby, as seen from outside; the iteration time) and app_boot_ms
// (what the app measured itself, from its static initialisation, so without the dynamic linking
// before it). Goal: boot_ms <= 100 cold.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Boot {
    bool ok = false;
    double boot_ms = 0.0;
    double app_boot_ms = 0.0;
};

// Starts the game headless on `dataDir` and waits for its "lobby ready" line, then for its exit.
Boot StartOnce(const std::string& dataDir) {
    Boot boot;
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return boot;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> args = {MORPHLET_BINARY, "--headless", "--verbose", "--frames",
                                     "120",           "--data-dir", dataDir};
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return boot;
    }
    FILE* err = fdopen(pipeFds[0], "r");
    char line[4096];
    constexpr const char* kReady = "boot: lobby ready after ";
    while (err && std::fgets(line, sizeof line, err)) {
        const char* at = std::strstr(line, kReady);
        if (!at || boot.ok) continue;
        boot.boot_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        boot.app_boot_ms = std::atof(at + std::strlen(kReady));
        boot.ok = true;
    }
    if (err) std::fclose(err);
    int status = 0;
    waitpid(pid, &status, 0);
    boot.ok = boot.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return boot;
}

void BM_Boot(benchmark::State& state) {
    const bool warm = state.range(0) == 1;
    const test_support::TempDir dir("morphlet-boot");
    if (!dir.Valid()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double boot = 0.0, app = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string data = dir.File("data");
        std::filesystem::remove_all(data);
        if (warm && !StartOnce(data).ok) {
            state.SkipWithError("the first start failed");
            return;
        }
        state.ResumeTiming();
        const Boot b = StartOnce(data);
        if (!b.ok) {
            state.SkipWithError("the game did not reach the lobby (or failed)");
            return;
        }
        state.SetIterationTime(b.boot_ms / 1000.0);
        boot += b.boot_ms;
        app += b.app_boot_ms;
    }
    const double n = double(state.iterations());
    state.counters["boot_ms"] = boot / n;
    state.counters["app_boot_ms"] = app / n;
}

BENCHMARK(BM_Boot)
    ->ArgName("warm")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
