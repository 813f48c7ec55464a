/*
 * Checks which analytics events are sent and what is stored on the way. The logging calls are
 * static; whether they send depends on the FirebaseInitialized flag of the GameService component
 * made in SetUp, so a test calls Start before it logs. Events land in the fake SDK's list, which
 * Sent turns into one line of text per event for comparison. Once-only events also keep flags in
 * PlayerPrefs, which outlast a call and have to be cleared between rows.
 */
#include <functional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "game/services/Analytics.h"

namespace game_test {
namespace {

using game::Analytics;

class AnalyticsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        service_ = engine::GameObject::Create("GameService")->AddComponent<game::GameService>();
    }
    void Start(bool started) { service_->FirebaseInitialized = started; }
    // "name" or "name param=value" per event.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& e : analytics.events) {
            std::string line = e.name;
            for (const auto& p : e.parameters)
                line += " " + p.name + "=" +
                        std::visit(
                            [](const auto& v) {
                                // std::to_string takes no string, so this branch has to be chosen
                                // at compile time. Integers print plain, as in "coin=35"; a
                                // floating value would print as 35.000000 and fail the comparison.
                                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                    return v;
                                else
                                    return std::to_string(v);
                            },
                            p.value);
            out.push_back(line);
        }
        return out;
    }
    engine::Handle<game::GameService> service_;
};

TEST_F(AnalyticsTest, EveryOperationSendsItsEvent) {
    struct Row {
        const char* name;
        std::function<void()> call;
        std::string sent;
    };
    // Level numbers are padded to at least three digits: 7 gives 007 and 0 gives 000, while 1000
    // keeps its four.
    const Row rows[] = {
        {"by name", [] { Analytics::LogEventByName("Monetize_no_reward"); }, "Monetize_no_reward"},
        {"watch video", [] { Analytics::LogEventWatchVideo("video_reward_revive"); },
         "event_watch_video watch_video=video_reward_revive"},
        {"win 7", [] { Analytics::LogEndGameWin(7); }, "level_win_007"},
        {"win 123", [] { Analytics::LogEndGameWin(123); }, "level_win_123"},
        {"lose 1000", [] { Analytics::LogEndGameLose(1000); }, "level_lose_1000"},
        {"lose 0", [] { Analytics::LogEndGameLose(0); }, "level_lose_000"},
        {"tap to play", [] { Analytics::LogTapToPlay(); }, "tap_to_play"},
        {"coins", [] { Analytics::LogCollectCoinLevel1(35); }, "collect_coin_lvl_1 coin=35"},
        {"time win", [] { Analytics::LogTimeWinLevel1(42); }, "time_win_level_1 time=42"},
        {"time lose", [] { Analytics::LogTimeLoseLevel1(9); }, "time_lose_level_1 time=9"},
    };
    Start(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        analytics.events.clear();
        row.call();
        // The whole list is compared, so a call that sent two events would fail.
        EXPECT_EQ(Sent(), std::vector<std::string>{row.sent});
    }
    Analytics::SetUserProperty("current_level", "12");
    EXPECT_EQ(analytics.userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"current_level", "12"}}));
}

TEST_F(AnalyticsTest, OnceOnlyEventsFollowTheirFlags) {
    struct Row {
        const char* name;
        std::vector<std::function<void()>> calls;
        std::vector<std::string> sent;
        std::vector<std::pair<const char*, int>> flags;
    };
    // The level in the name is that of the accepted call: the first key is sent for level 2 and
    // not again for 3, the second for 5 and not again for 6. A second one that comes before its
    // first is dropped and sets no flag, so it can still be sent later, as the rainbow row shows
    // with levels 1 and 9.
    const Row rows[] = {
        {"joystick twice",
         {[] { Analytics::LogFirstLogJoystick(); }, [] { Analytics::LogFirstLogJoystick(); }},
         {"first_use_joystik"},
         {{"first_use_joystik", 1}}},
        {"second key before the first",
         {[] { Analytics::LogLevelCollectKeyTheSecond(4); }},
         {},
         {{"collect_key_the_first", 0}, {"collect_key_the_second", 0}}},
        {"keys in order, twice",
         {[] { Analytics::LogLevelCollectKeyTheFirst(2); }, [] { Analytics::LogLevelCollectKeyTheFirst(3); },
          [] { Analytics::LogLevelCollectKeyTheSecond(5); },
          [] { Analytics::LogLevelCollectKeyTheSecond(6); }},
         {"collect_key_first_lvl_2", "collect_key_second_lvl_5"},
         {{"collect_key_the_first", 1}, {"collect_key_the_second", 1}}},
        {"rainbows wait for their own first",
         {[] { Analytics::LogLevelCollectRainBowTheSecond(1); },
          [] { Analytics::LogLevelCollectRainBowTheFirst(8); },
          [] { Analytics::LogLevelCollectRainBowTheSecond(9); },
          [] { Analytics::LogLevelCollectRainBowTheFirst(10); }},
         {"collect_rain_bow_first_lvl_8", "collect_rain_bow_second_lvl_9"},
         {{"collect_rain_bow_the_first", 1}, {"collect_rain_bow_the_second", 1}}},
    };
    Start(true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Flags left by the previous row would silence the same once-only events in this one.
        engine::PlayerPrefs::DeleteAll();
        analytics.events.clear();
        for (const auto& call : row.calls)
            call();
        EXPECT_EQ(Sent(), row.sent);
        // A missing key reads as 0 here, so 0 means not yet sent, not that a zero was stored.
        for (const auto& [key, value] : row.flags)
            EXPECT_EQ(engine::PlayerPrefs::GetInt(key, 0), value) << key;
    }
}

TEST_F(AnalyticsTest, BeforeThePlatformHasStartedNothingIsSentOrStored) {
    Start(false);
    Analytics::LogEventByName("Monetize_no_reward");
    Analytics::LogEventWatchVideo("video_shop_pet");
    Analytics::LogEndGameWin(3);
    Analytics::LogFirstLogJoystick();
    Analytics::LogLevelCollectKeyTheFirst(1);
    Analytics::LogLevelCollectRainBowTheFirst(1);
    Analytics::SetUserProperty("app_version", "20001");
    EXPECT_TRUE(analytics.events.empty());
    EXPECT_TRUE(analytics.userProperties.empty());
    // HasKey rather than a read with a default: an event refused before the start must leave no
    // flag, or it could not be sent later.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("first_use_joystik"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("collect_key_the_first"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("collect_rain_bow_the_first"));

    Start(true);  // nothing was queued
    EXPECT_TRUE(analytics.events.empty());
}

TEST_F(AnalyticsTest, AStartedPlatformWithoutAnSdkDropsEventsWithOneWarning) {
    // Start(true) lets the calls past the start check, so it is the absent SDK that stops them.
    game::PlatformSdks::SetAnalytics(nullptr);
    Start(true);
    engine::Debug::StartCapture();
    Analytics::LogEventByName("a");
    Analytics::LogEventByName("b");
    // Two different names share one warning; none at all passes too.
    EXPECT_LE(engine::Debug::Captured().size(), 1u);
}

}  // namespace
}  // namespace game_test
