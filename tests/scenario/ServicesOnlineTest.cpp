/*
 * Wins levels with the SDKs pointed at a loopback server and compares what the game took from it
 * with what it sent. StartServer puts the remote config in place and PointAt reinstalls the SDKs
 * on the new address, both before BootGame. The results are read back from the game's config
 * getters, the analytics file in the scenario's folder and the server's revenue database.
 */
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "LoopScenario.h"
#include "engine/net/WebRequests.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/services/GameService.h"
#include "support/FaultServers.h"
#include "support/MakerServer.h"
#include "support/RevenueRows.h"

namespace run_scenario {
namespace {

namespace fs = std::filesystem;

// The whole game on the local SDKs, talking to servers on loopback: the maker's server, or one
// that never answers.
class ServicesOnlineTest : public LoopScenario {
protected:
    // The server goes last, so it is still there while the base class takes the game down.
    void TearDown() override {
        LoopScenario::TearDown();
        maker_.reset();
    }
    void StartServer(const std::string& remoteConfig) {
        maker_ = std::make_unique<test_support::MakerServer>();
        ASSERT_TRUE(maker_->running()) << maker_->error();
        // The temporary stream closes with this statement, so the config is on disk before PointAt
        // installs the SDKs.
        std::ofstream(maker_->root() / "remote-config.json") << remoteConfig;
        PointAt(maker_->Url());
    }
    // The SDKs again, with every server address at `base`.
    void PointAt(const std::string& base) {
        // Dropped explicitly first: the assignment below alone would build the new SDKs while the
        // old ones still lived.
        sdks_.reset();
        engine::Settings::Set("servers.remote_config", base);
        engine::Settings::Set("servers.revenue", base);
        engine::Settings::Set("app.package_id", "com.example.morphlet");
        sdks_ = platform::InstallLocalSdks({dir_, true});
    }
    // Reads the file afresh on each call; a file that does not exist gives an empty list.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir_ + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& line : AnalyticsLines())
            n += line["kind"] == "event" && line["name"] == name;
        return n;
    }

    std::unique_ptr<test_support::MakerServer> maker_;
};

TEST_F(ServicesOnlineTest, TheMakersServerMovesTheRatingPromptAndReceivesEveryPaidImpression) {
    StartServer(R"({"config_show_rate_game": 2, "min_value_revenue": "0.05"})");
    BootGame();
    // 5 is the fallback passed in, so only the server's 2 can end this wait.
    ASSERT_TRUE(TickUntil(
        [] { return game::BriskoRemoteConfig::GetIntConfig("config_show_rate_game", 5) == 2; }, 5.f));
    EXPECT_TRUE(game::GameService::Instance()->FirebaseInitialized);

    WinLevel();
    // A fatal assertion inside WinLevel leaves only WinLevel, so the test has to stop itself.
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), 0);
    WinLevel();  // the remote level of the prompt, not the default fifth
    if (HasFatalFailure()) return;
    EXPECT_EQ(engine::PlayerPrefs::GetInt("showRate", 0), 1);

    // Requests still under way must finish before the revenue rows are counted against the logged
    // impressions.
    engine::WebRequests::Instance()->PollUntilIdle(5000);
    std::vector<std::string> properties;
    for (const auto& line : AnalyticsLines())
        if (line["kind"] == "user_property")
            properties.push_back(line["name"].get<std::string>() + "=" + line["value"].get<std::string>());
    ASSERT_EQ(properties.size(), 3u);
    // Only the start is compared, as the value after it is not fixed here.
    EXPECT_EQ(properties[0].rfind("last_login=", 0), 0u);
    EXPECT_EQ(properties[1], "app_version=20001");
    EXPECT_EQ(properties[2], "current_level=1");
    EXPECT_EQ(Events("level_win_001"), 1);
    EXPECT_EQ(Events("level_win_002"), 1);
    const int impressions = Events("ad_impression_brisko");
    EXPECT_GT(impressions, 0);
    EXPECT_FLOAT_EQ(game::BriskoRemoteConfig::GetFloatConfig("min_value_revenue", 0.1f), 0.05f);
    const auto rows = test_support::RevenueRows((maker_->root() / "revenue.db").string());
    EXPECT_EQ(int(rows.size()), impressions);
    for (const auto& row : rows)
        EXPECT_EQ(row.at("packagename"), "com.example.morphlet");
}

TEST_F(ServicesOnlineTest, ServersThatNeverAnswerLeaveTheGameToPlayOnDefaults) {
    test_support::FaultServer blackHole(test_support::FaultServer::Kind::BlackHole);
    PointAt(blackHole.Url());
    BootGame();
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        WinLevel();
        if (HasFatalFailure()) return;
    }
    // Shows that connections were really made, so the default below is not just the result of
    // never asking.
    EXPECT_GT(blackHole.accepted(), 0);
    EXPECT_EQ(game::BriskoRemoteConfig::GetIntConfig("config_show_rate_game", 5), 5);
    EXPECT_EQ(Events("level_win_002"), 1);
}

}  // namespace
}  // namespace run_scenario
