/*
 * Starts the game's service component against SDK doubles and checks what reaches them: user
 * properties, events, remote fetches and activations. The normal path runs from the dependency
 * check through analytics setup to the remote fetch and its activation; the failure path must stop
 * before any of these. Other tests call the remote configuration directly to cover its logging,
 * its parsing of values and its second, cached table. The local clock is fixed so that values
 * derived from the date are predictable.
 */
#include <string>
#include <utility>
#include <vector>

#include "AdsSdkDoubles.h"
#include "GameTestSupport.h"
#include "engine/core/Debug.h"
#include "game/flow/LocalDateTime.h"
#include "game/services/Analytics.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/services/GameService.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game_test {
namespace {

using game::BriskoRemoteConfig;
using game::GameService;
using Properties = std::vector<std::pair<std::string, std::string>>;

// A remote table whose fetch answers as the test says.
class ScriptedRemote : public RemoteTable {
public:
    game::AsyncOutcome outcome = game::AsyncOutcome::Completed;
    game::RemoteConfigInfo info{game::LastFetchStatus::Success};
    int fetches = 0, activations = 0;
    // Answers inside the call, so a test can check the result right after fetching, without
    // ticking frames. The requested expiration is kept for checking.
    void FetchAsync(std::chrono::seconds expiration, std::function<void(game::AsyncOutcome)> done) override {
        ++fetches;
        cacheExpiration = expiration;
        done(outcome);
    }
    void ActivateAsync(std::function<void(bool)> done) override {
        // Counted because activation itself succeeds here every time; the count is what tells
        // whether it was asked for.
        ++activations;
        done(true);
    }
    game::RemoteConfigInfo Info() const override { return info; }
    std::chrono::seconds cacheExpiration{};
};

// The service starter alone in a scene, on SDK doubles.
class GameServiceTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Clears earlier registrations before the doubles are set. The doubles are fixture members
        // passed by address.
        game::PlatformSdks::Clear();
        game::AnalyticsRevenueAds::Reset();
        game::PlatformSdks::SetAnalytics(&analytics);
        game::PlatformSdks::SetAttribution(&attribution);
        BriskoRemoteConfig::SetSdk(&remote);
        // 1 February 2027, which is day 32 of the year.
        game::LocalDateTime::SetClock([] { return game::LocalDateTime{2027, 2, 1, 9, 0, 0}; });
    }
    void TearDown() override {
        game::PlatformSdks::Clear();
        game::AnalyticsRevenueAds::Reset();
        GameTest::TearDown();
    }
    // Loads a scene holding nothing but the service and ticks it so that its startup can proceed;
    // a test that needs longer passes more frames. The returned reference is the component's own
    // instance, so it exists once the scene is loaded.
    GameService& StartService(int frames = 3) {
        engine::SceneManager::RegisterScene(0, "Services", [](engine::Scene&) {
            engine::GameObject::Create("GameService")->AddComponent<GameService>();
        });
        engine::SceneManager::LoadScene(0);
        Tick(frames);
        return *GameService::Instance();
    }

    RecordingAnalyticsSdk analytics;
    FakeAttributionSdk attribution;
    ScriptedRemote remote;
};

TEST_F(GameServiceTest, AStartedPlatformSetsTheUserPropertiesAndStartsEveryService) {
    GameService& service = StartService();
    EXPECT_EQ(service.firebaseReady, game::VerifyFirebase::Done);
    EXPECT_TRUE(service.FirebaseInitialized);
    EXPECT_TRUE(service.IsLoadRemoteConfigSucces);
    EXPECT_EQ(analytics.userProperties,
              (Properties{{"last_login", "32"}, {"app_version", "20001"}, {"current_level", "1"}}));
    EXPECT_TRUE(analytics.collectionEnabled);
    // 1800 seconds are 30 minutes.
    EXPECT_DOUBLE_EQ(analytics.sessionTimeout, 1800.0);
    EXPECT_TRUE(BriskoRemoteConfig::InitSuccess);
    EXPECT_EQ(remote.fetches, 1);
    EXPECT_EQ(remote.cacheExpiration, std::chrono::hours(3));
    EXPECT_EQ(remote.activations, 1);
    EXPECT_EQ(game::AnalyticsRevenueAds::AppsflyerID, "device-1");
    EXPECT_EQ(game::AnalyticsRevenueAds::FirebaseID, "instance-1");

    game::Analytics::LogEndGameWin(3);
    // The level number is padded to three digits, so 3 becomes 003.
    ASSERT_EQ(analytics.Names(), std::vector<std::string>{"level_win_003"});
}

TEST_F(GameServiceTest, AFailedDependencyCheckLeavesThePlatformOff) {
    struct Row {
        const char* name;
        game::AnalyticsDependencyStatus status;
        bool throws;
        const char* logged;
    };
    // The last row reports Available but throws while being asked, so its error can come from the
    // exception alone, whose text has to appear in the log.
    const Row rows[] = {
        {"missing", game::AnalyticsDependencyStatus::UnavailableMissing, false, "firebase Ready  Error"},
        {"other", game::AnalyticsDependencyStatus::UnavailableOther, false, "firebase Ready  Error"},
        {"asking fails", game::AnalyticsDependencyStatus::Available, true,
         "firebase Ready Error: play services are missing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rebuilds the game for each row. The framework's own SetUp precedes the first row and its
        // TearDown follows the last, so the calls stay paired. The doubles themselves are not
        // recreated, which is why each row sets both of their switches.
        TearDown();
        SetUp();
        analytics.dependencies = row.status;
        analytics.checkThrows = row.throws;
        // The value is there to be found, but the getter below must still return 5, since remote
        // configuration was never started.
        remote.values["config_show_rate_game"] = "2";
        engine::Debug::StartCapture();
        GameService& service = StartService(10);
        // Both calls are attempts that must be dropped: the double has to end with no events and
        // no user properties.
        game::Analytics::LogEndGameWin(3);
        game::Analytics::SetUserProperty("current_level", "3");
        const auto log = engine::Debug::StopCapture();
        EXPECT_EQ(service.firebaseReady, game::VerifyFirebase::Error);
        EXPECT_FALSE(service.FirebaseInitialized);
        EXPECT_TRUE(analytics.events.empty());
        EXPECT_TRUE(analytics.userProperties.empty());
        EXPECT_EQ(remote.fetches, 0);
        EXPECT_EQ(BriskoRemoteConfig::GetIntConfig("config_show_rate_game", 5), 5);
        // Searches the whole log, as other messages may surround the expected error.
        bool found = false;
        for (const auto& e : log)
            found |= e.message == row.logged && e.type == engine::LogType::Error;
        EXPECT_TRUE(found);
    }
}

TEST_F(GameServiceTest, TheFetchAnswerIsLoggedByItsStatusAndOnlySuccessActivates) {
    using game::AsyncOutcome;
    using game::FetchFailureReason;
    using game::LastFetchStatus;
    // The outcome selects the first message and the fetch status the second. The reason matters
    // for the two Failure rows, which differ in nothing else but their text.
    struct Row {
        AsyncOutcome outcome;
        LastFetchStatus status;
        FetchFailureReason reason;
        std::vector<std::string> logged;
        int activations;
    };
    const Row rows[] = {
        {AsyncOutcome::Completed,
         LastFetchStatus::Success,
         FetchFailureReason::Invalid,
         {"Fetch completed successfully!", "Remote data loaded and ready (last fetch time"},
         1},
        {AsyncOutcome::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until "},
         0},
        {AsyncOutcome::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason"},
         0},
        {AsyncOutcome::Canceled,
         LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending."},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.logged[1]);
        remote.outcome = row.outcome;
        remote.info.lastFetchStatus = row.status;
        remote.info.lastFetchFailureReason = row.reason;
        // The double is shared by all rows, so its count restarts here.
        remote.activations = 0;
        engine::Debug::StartCapture();
        BriskoRemoteConfig::FetchData();
        const auto log = engine::Debug::StopCapture();
        std::vector<std::string> messages;
        // Leaves out the progress message, so that two messages remain: outcome, then status.
        for (const auto& e : log)
            if (e.message != "Fetching data...") messages.push_back(e.message);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0], row.logged[0]);
        // Compares the beginning only, because some of these messages continue with a time.
        EXPECT_EQ(messages[1].rfind(row.logged[1], 0), 0u) << messages[1];
        EXPECT_EQ(remote.activations, row.activations);
    }
}

TEST_F(GameServiceTest, GettersRefuseWhatDoesNotParse) {
    // Without this the getters would return their defaults and rows such as "12" would fail.
    BriskoRemoteConfig::RemoteConfigFirebaseInit();
    struct Row {
        const char* text;
        int asInt;
        float asFloat;
        bool asBool;
    };
    // Defaults are -1 for numbers and true for the flag, so a refused text shows as its default.
    // "0.25" is refused as an integer rather than cut to 0, "1e40" exceeds the range of a float,
    // and "99999999999" is too large for a 32-bit int but fits a float as about 1e11. "false" is
    // the one text that changes the flag.
    const Row rows[] = {
        {"12", 12, 12.f, true},           {" 7 ", 7, 7.f, true},    {"0.25", -1, 0.25f, true},
        {"nan", -1, -1.f, true},          {"inf", -1, -1.f, true},  {"-infinity", -1, -1.f, true},
        {"1e40", -1, -1.f, true},         {"0x10", -1, -1.f, true}, {"", -1, -1.f, true},
        {"99999999999", -1, 1e11f, true}, {"true", -1, -1.f, true}, {"false", -1, -1.f, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        remote.values["k"] = row.text;
        EXPECT_EQ(BriskoRemoteConfig::GetIntConfig("k", -1), row.asInt);
        EXPECT_FLOAT_EQ(BriskoRemoteConfig::GetFloatConfig("k", -1.f), row.asFloat);
        EXPECT_EQ(BriskoRemoteConfig::GetBoolConfig("k", true), row.asBool);  // unreadable: the default
    }
}

TEST_F(GameServiceTest, TheDayOfTheYearCountsFromTheFirstOfJanuary) {
    // 31 days of January plus 1 give 32, even one second before midnight; 2028 is a leap year, so
    // its last day is 366.
    const std::pair<game::LocalDateTime, int> rows[] = {
        {{2027, 1, 1, 0, 0, 0}, 1}, {{2027, 2, 1, 23, 59, 59}, 32}, {{2028, 12, 31, 12, 0, 0}, 366}};
    for (const auto& [date, day] : rows) {
        // Captures the date by copy, so the clock stays valid after this row's variables are gone.
        game::LocalDateTime::SetClock([date] { return date; });
        EXPECT_EQ(GameService::DayOfYear(), day) << date.ToString();
    }
}

TEST_F(GameServiceTest, TheSecondTableComesFromTheCachedText) {
    // Stored before the initialization that has to pick it up.
    engine::PlayerPrefs::SetString("CONFIG_CACHED", R"({"a":"1","b":"2.5","c":"x"})");
    BriskoRemoteConfig::RemoteConfigFirebaseInit();
    EXPECT_EQ(BriskoRemoteConfig::PlayfabStringConfig("c", "d"), "x");
    EXPECT_EQ(BriskoRemoteConfig::PlayfabIntConfig("a", 0), 1);
    // "x" is not a number, so the default 4 is returned.
    EXPECT_EQ(BriskoRemoteConfig::PlayfabIntConfig("c", 4), 4);
    EXPECT_FLOAT_EQ(BriskoRemoteConfig::PlayfabFloatConfig("b", 0.f), 2.5f);
    EXPECT_TRUE(BriskoRemoteConfig::PlayfabBoolConfig("a", false));
    // "2.5" does not read as true, unlike "1" above.
    EXPECT_FALSE(BriskoRemoteConfig::PlayfabBoolConfig("b", false));
    EXPECT_TRUE(BriskoRemoteConfig::PlayfabBoolConfig("absent", true));
    BriskoRemoteConfig::OnLoadConfig(std::map<std::string, std::string>{{"z", "9"}});
    EXPECT_EQ(BriskoRemoteConfig::PlayfabIntConfig("z", 0), 9);
    // The new table replaces the old one instead of merging with it: "a" was 1 and now falls back
    // to 0.
    EXPECT_EQ(BriskoRemoteConfig::PlayfabIntConfig("a", 0), 0);
    // No table at all leaves the current one in place, so "z" is still 9.
    BriskoRemoteConfig::OnLoadConfig(std::nullopt);
    EXPECT_EQ(BriskoRemoteConfig::PlayfabIntConfig("z", 0), 9);
}

}  // namespace
}  // namespace game_test
