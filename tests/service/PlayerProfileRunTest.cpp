// The headless autopilot played as the kinds of player a designer asks about, and as a player who
// closes the game and comes back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "TempDir.h"
#include "app/App.h"
#include "app/AppOptions.h"

namespace {

nlohmann::json Play(const test_support::TempDir& dir, const std::string& profile, int levels,
                    int restartEvery = 0) {
    app::AppOptions o;
    o.dataDir = dir.File("data");
    o.headless = true;
    o.autoplay = true;
    o.skill = 1.f;
    o.levels = levels;
    o.profile = profile;
    o.restartEvery = restartEvery;
    o.reportPath = dir.File("report.json");
    EXPECT_EQ(app::App(o).Run(), 0);
    std::ifstream in(o.reportPath);
    return nlohmann::json::parse(in, nullptr, false);
}

int Sum(const nlohmann::json& report, const char* group, const char* key) {
    int n = 0;
    for (const auto& level : report["levels"])
        n += level[group].value(key, 0);
    return n;
}

}  // namespace

TEST(PlayerProfileRunTest, EachProfileWatchesAndPaysAsItsNameSays) {
    struct Case {
        const char* profile;
        bool watches;
        bool buysNoAds;
    };
    for (const Case& c : {Case{"no-ads-buyer", true, true}, Case{"video-watcher", true, false},
                          Case{"non-watcher", false, false}}) {
        SCOPED_TRACE(c.profile);
        const test_support::TempDir dir("morphlet-profile");
        const nlohmann::json report = Play(dir, c.profile, 4);
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["profile"], c.profile);
        EXPECT_EQ(Sum(report, "ads", "rewarded") > 0, c.watches);
        EXPECT_EQ(Sum(report, "gold_in", "video_x3_gold_end_game") > 0, c.watches);
        EXPECT_EQ(Sum(report, "gold_in", "end_game_win") > 0, !c.watches);
        EXPECT_EQ(!report["purchases"].empty(), c.buysNoAds);
        // Every win pays at least the plain coins the win screen offered.
        for (const auto& level : report["levels"])
            if (level["result"] == "win") {
                int paid = 0;
                for (const auto& [tag, gold] : level["gold_in"].items())
                    if (tag == "end_game_win" || tag == "video_x3_gold_end_game") paid += gold.get<int>();
                EXPECT_GE(paid, level["win_gold"].get<int>()) << level.dump();
            }
    }
}

TEST(PlayerProfileRunTest, ARestartGoesOnFromTheSaveWithTheSpeedOfAFreshStart) {
    const test_support::TempDir dir("morphlet-restart");
    const nlohmann::json report = Play(dir, "video-watcher", 5, 2);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["program_starts"], 3);
    const auto& levels = report["levels"];
    ASSERT_EQ(levels.size(), 5u);
    const double start = levels[0]["speed"];
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(levels[i]["display_level"], int(i) + 1);  // a perfect pilot wins each once
        // Two wins per start: the speed rises by one per win and falls back on each start.
        EXPECT_EQ(levels[i]["speed"].get<double>(), start + double(i % 2));
    }
}
