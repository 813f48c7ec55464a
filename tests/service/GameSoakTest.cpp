#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameProcess.h"
#include "engine/PrefsTempDir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using test_support::GameProcess;

// What the save says, read as another program would while the game runs: committed writes only.
struct SaveState {
    bool readable = false;
    bool intact = false;
    int displayLevel = 0;
    int maxLevel = 0;
};

int IntOf(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int value = 0;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

SaveState ReadSave(const std::string& path, bool checkIntegrity) {
    SaveState s;
    if (!fs::exists(path)) return s;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return s;
    }
    sqlite3_busy_timeout(db, 2000);
    sqlite3_stmt* stmt = nullptr;
    std::string record;
    if (sqlite3_prepare_v2(db, "SELECT sval FROM prefs WHERE key = 'DataLevel'", -1, &stmt, nullptr) ==
        SQLITE_OK) {
        s.readable = true;
        if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
            record = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    s.maxLevel = IntOf(db, "SELECT COALESCE(MAX(ival), 1) FROM prefs WHERE key = 'DataMaxLevelReached'");
    if (checkIntegrity) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            s.intact = std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    const auto j = nlohmann::json::parse(record, nullptr, false);
    if (j.is_object()) s.displayLevel = j.value("displayLevel", 1);
    return s;
}

int SoakRounds() {
    const char* v = std::getenv("MORPHLET_SOAK_ROUNDS");
    return v && std::atoi(v) > 0 ? std::atoi(v) : 20;
}

std::vector<std::string> GameArgs(const std::string& dataDir, int seed) {
    return {"--headless", "--autoplay", "--skill",       "1",      "--seed",     std::to_string(seed),
            "--levels",   "100000",     "--max-seconds", "100000", "--data-dir", dataDir};
}

// The whole game killed with SIGKILL at random moments, round after round on one data folder: the
// save stays intact, progress never goes back behind what the save showed before the kill, and
// every restart boots and goes on playing.
TEST(GameSoak, KilledAtRandomTheSaveStaysIntactAndProgressNeverGoesBack) {
    PrefsTempDir dir;
    const std::string dataDir = (dir.Path() / "data").string();
    const std::string save = dataDir + "/prefs.db";
    const int rounds = SoakRounds();
    std::mt19937 rng(20261230);
    std::uniform_int_distribution<int> killAfterMs(50, 1500);
    int acknowledged = 0;  // the highest display level the save has shown
    int killsWhilePlaying = 0;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        GameProcess game(GameArgs(dataDir, round + 1));
        ASSERT_TRUE(game.Started());
        const auto killAt = Clock::now() + std::chrono::milliseconds(killAfterMs(rng));
        bool booted = false;
        while (Clock::now() < killAt && game.Running()) {
            const SaveState seen = ReadSave(save, false);
            if (seen.readable) {
                booted = true;
                ASSERT_GE(seen.displayLevel, acknowledged) << "progress went back while the game ran";
                acknowledged = std::max(acknowledged, seen.displayLevel);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(game.Running()) << "the game ended on its own: " << game.Stderr();
        game.Kill();
        ++killsWhilePlaying;

        const SaveState after = ReadSave(save, true);
        if (booted || round > 0) {
            ASSERT_TRUE(after.readable);
            ASSERT_TRUE(after.intact) << "the save is damaged";
            ASSERT_GE(after.displayLevel, acknowledged) << "progress went back after the kill";
            ASSERT_GE(after.maxLevel, 1);
            acknowledged = after.displayLevel;
        }
        for (const auto& entry : fs::directory_iterator(dataDir))
            ASSERT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
                << "the save was taken for a damaged one";
    }
    // A last start plays a level to its end and exits cleanly from where the kills left it.
    GameProcess last({"--headless", "--autoplay", "--skill", "1", "--levels", "1", "--data-dir", dataDir,
                      "--report", dataDir + "/report.json"});
    EXPECT_EQ(last.Wait(), 0) << last.Stderr();
    std::ifstream reportFile(dataDir + "/report.json");
    const auto report = nlohmann::json::parse(reportFile, nullptr, false);
    ASSERT_TRUE(report.is_object());
    ASSERT_FALSE(report["levels"].empty());
    EXPECT_GE(report["levels"][0].value("display_level", 0), acknowledged);
    EXPECT_GT(ReadSave(save, true).displayLevel, acknowledged) << "the won level was not saved";
    std::printf("[ soak ] %d kills, display level %d reached\n", killsWhilePlaying, acknowledged);
}

TEST(GameInstances, ASecondInstanceOnTheSameFolderRefusesToStart) {
    PrefsTempDir dir;
    const std::string dataDir = (dir.Path() / "data").string();
    GameProcess first({"--headless", "--max-seconds", "100000", "--data-dir", dataDir});
    ASSERT_TRUE(first.Started());
    // The first holds the lock once its save exists.
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!ReadSave(dataDir + "/prefs.db", false).readable && Clock::now() < deadline && first.Running())
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(first.Running());

    GameProcess second({"--headless", "--frames", "10", "--data-dir", dataDir});
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Stderr().find("in use by another running instance"), std::string::npos)
        << second.Stderr();
    EXPECT_TRUE(first.Running()) << "the first instance must go on";
    first.Kill();

    GameProcess afterCrash({"--headless", "--frames", "10", "--data-dir", dataDir});
    EXPECT_EQ(afterCrash.Wait(), 0) << "the lock of a killed instance was left behind: "
                                    << afterCrash.Stderr();
}

}  // namespace
