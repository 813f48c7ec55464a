#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/RevenueRows.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A program of ours started as a maker or a player starts it; its standard output is readable.
class Program {
public:
    explicit Program(std::vector<std::string> args) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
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

// morphlet --headless --autoplay --levels 5 against a running morphlet-server: the level events in
// analytics.jsonl of the data folder and one revenue row per paid impression.
TEST(ServerRun, FiveAutoplayedLevelsReportToARunningServer) {
    test_support::TempDir dir;
    const fs::path maker = dir.File("maker"), player = dir.File("player");
    fs::create_directories(maker);
    std::ofstream(maker / "remote-config.json") << R"({"config_show_rate_game": 2})";

    Program server({MORPHLET_SERVER_BINARY, "--root", maker.string(), "--port", "0"});
    const std::string first = server.ReadLine();
    ASSERT_EQ(first.rfind("listening on http://127.0.0.1:", 0), 0u) << first;
    const std::string url = first.substr(std::string("listening on ").size(), first.size() - 13 - 1);

    std::ifstream example(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
    nlohmann::json settings = nlohmann::json::parse(example);
    settings["servers"] = {{"remote_config", url}, {"revenue", url}, {"promotion", url}};
    std::ofstream(dir.File("config.json")) << settings.dump();
    Program game({MORPHLET_BINARY, "--headless", "--autoplay", "--levels", "5", "--data-dir", player.string(),
                  "--config", dir.File("config.json")});
    ASSERT_EQ(game.Wait(), 0);

    std::vector<std::string> levelEvents;
    int impressions = 0;
    std::ifstream in(player / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const auto j = nlohmann::json::parse(line);
        const std::string name = j.value("name", "");
        if (name.rfind("level_", 0) == 0) levelEvents.push_back(name);
        impressions += name == "ad_impression_brisko";
    }
    EXPECT_EQ(levelEvents, (std::vector<std::string>{"level_win_001", "level_win_002", "level_win_003",
                                                     "level_win_004", "level_win_005"}));
    EXPECT_GT(impressions, 0);
    EXPECT_EQ(int(test_support::RevenueRows((maker / "revenue.db").string()).size()), impressions);

    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);  // stops cleanly on a signal
}

}  // namespace
