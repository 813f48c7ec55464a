/*
 * Runs the real server and game binaries against each other in a temporary folder and checks which
 * files the game leaves behind. The server picks its port and prints its address, the sample
 * script fills the server's root using that address, and a headless game reaches it through a
 * config file written here. The order matters: the address is needed to make the sample, and the
 * server's folder is listed before the game runs so that the two listings can be compared at the
 * end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Program.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Program;

// Every file below `root` but the server's revenue rows.
std::vector<std::string> FilesUnder(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(e.path(), root).string();
        // The name is relative to root, so the prefix also leaves out neighbours such as
        // revenue.db-wal, but not a revenue.db in a subfolder.
        if (!e.is_directory() && name.rfind("revenue.db", 0) != 0) files.push_back(name);
    }
    // Directory iteration has no fixed order; sorting lets callers compare lists and index into
    // them.
    std::sort(files.begin(), files.end());
    return files;
}

// morphlet --headless --autoplay --levels 3 against morphlet-server serving the sample promotion
// folder: the three creatives land in <data>/AppPromotion/ and nowhere else.
TEST(PromoServerRun, AutoplayedLevelsCacheTheSampleCreatives) {
    test_support::TempDir dir;
    const fs::path maker = dir.File("maker"), player = dir.File("player");
    fs::create_directories(maker);
    Program server({MORPHLET_SERVER_BINARY, "--root", maker.string(), "--port", "0"});
    const std::string first = server.ReadLine();
    ASSERT_EQ(first.rfind("listening on http://127.0.0.1:", 0), 0u) << first;
    const std::string url = first.substr(std::string("listening on ").size(), first.size() - 13 - 1);

    const std::string make = "bash '" + std::string(MORPHLET_SOURCE_DIR) +
                             "/scripts/make-promotion-sample' '" + maker.string() + "' '" + url +
                             "' >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) GTEST_SKIP() << "no ffmpeg to make the sample creatives";
    const std::vector<std::string> makerFiles = FilesUnder(maker);

    std::ifstream example(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
    nlohmann::json settings = nlohmann::json::parse(example);
    // Replaces the whole servers object, so no address from the example config survives and these
    // three services share one local server.
    settings["servers"] = {{"remote_config", url}, {"revenue", url}, {"promotion", url}};
    std::ofstream(dir.File("config.json")) << settings.dump();
    Program game({MORPHLET_BINARY, "--headless", "--autoplay", "--levels", "3", "--data-dir", player.string(),
                  "--config", dir.File("config.json")});
    ASSERT_EQ(game.Wait(), 0);

    // Each cache name is the entry's readable name followed by a hash that keeps entries apart.
    const fs::path cache = player / "AppPromotion";
    const std::vector<std::string> cached = FilesUnder(cache);
    std::vector<std::string> readable;
    // For example, Image/com.example.skyhopper101-0123456789abcdef becomes
    // Image/com.example.skyhopper101.
    for (const std::string& file : cached)
        readable.push_back(std::regex_replace(file, std::regex("-[0-9a-f]{16}"), ""));
    EXPECT_EQ(readable,
              (std::vector<std::string>{"Image/com.example.blockbakery102", "Image/com.example.skyhopper101",
                                        "Video/com.example.tinytides.mp4"}));
    // Fatal, because cached[2] is read next; in sorted order the video follows the two images.
    ASSERT_EQ(cached.size(), 3u);
    // Equal sizes show that the download was not cut short; the bytes are not compared.
    EXPECT_EQ(fs::file_size(cache / cached[2]), fs::file_size(maker / "promotion/tinytides.mp4"));
    // Nothing of the creatives anywhere else: not in the data folder, not beside it.
    for (const std::string& file : FilesUnder(player)) {
        if (file.rfind("AppPromotion/", 0) == 0) continue;
        EXPECT_EQ(file.find("com.example."), std::string::npos) << file;
        EXPECT_EQ(file.find(".mp4"), std::string::npos) << file;
    }
    std::vector<std::string> top;
    for (const auto& e : fs::directory_iterator(dir.Path()))
        top.push_back(e.path().filename().string());
    std::sort(top.begin(), top.end());
    EXPECT_EQ(top, (std::vector<std::string>{"config.json", "maker", "player"}));
    EXPECT_EQ(FilesUnder(maker), makerFiles);

    // SIGTERM has to end in an ordinary exit with code 0.
    server.Signal(SIGTERM);
    EXPECT_EQ(server.Wait(), 0);
}

}  // namespace
