#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Program.h"
#include "support/RevenueRows.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Program;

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
