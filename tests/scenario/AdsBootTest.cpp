/*
 * Boots the game headless against local ad and analytics SDKs and checks which ads show, what
 * reward callbacks receive and which event names reach the analytics file. SetUp loads the ad
 * settings, installs the SDKs, and only then does each test call BootGame. Tests move time on with
 * TickSeconds and read show and load counters from the SDKs, so the tick lengths depend on the
 * latency, refresh and length values in the settings. The second fixture swaps in SDKs whose ads
 * take time, to watch the game clock stop.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Settings.h"
#include "game/GameTestSupport.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/GameController.h"
#include "game/services/AdManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/GameService.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAppOpenAdsSdk.h"
#include "platform/sdk/LocalSdks.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::RewardAdStatus;
using Names = std::vector<std::string>;

// The whole game booted headless on the local SDKs, every ad filled and played at once.
class AdsBootTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::AppOpenAdManager::Reset();
        // The tests' waits rest on these numbers: a load takes 0.5 s, so 1.5 s is enough for the
        // first banner, and a refresh every 3 s fits twice into a 7 s wait. Changing one means
        // checking the TickSeconds calls.
        engine::Settings::LoadFromJson({{"ads",
                                         {{"sdk_key", std::string(86, 'x')},
                                          {"interstitial_unit", "00000000000000a1"},
                                          {"rewarded_unit", "00000000000000b2"},
                                          {"banner_unit", "00000000000000c3"},
                                          {"app_open_unit_1", "ca-app-pub-0000000000000000/0000000001"},
                                          {"app_open_unit_2", "ca-app-pub-0000000000000000/0000000002"},
                                          {"app_open_unit_3", "ca-app-pub-0000000000000000/0000000003"},
                                          {"fill_rate", 1},
                                          {"instant", true},
                                          {"load_latency_s", 0.5},
                                          {"banner_refresh_s", 3}}}});
        // Asks for the path of a file named x and takes its parent, which yields the directory
        // itself. AnalyticsFile later reads from this same directory.
        dataDir_ = std::filesystem::path(dir_.File("x")).parent_path().string();
        sdks_ = platform::InstallLocalSdks({dataDir_, true});
        // The lambda reads online_ each time it is called, so a test can cut and restore the
        // network in mid-run by assigning the field.
        engine::Application::SetReachabilityOverride([this] {
            return online_ ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                           : engine::NetworkReachability::NotReachable;
        });
    }
    void TearDown() override {
        GameTest::TearDown();  // the engine first: the SDKs' screens go with it
        sdks_.reset();
        engine::Settings::Clear();
        game::AppOpenAdManager::Reset();
    }

    // The references last only as long as the current sdks_, which AdsOnScreenTest replaces during
    // its SetUp.
    platform::LocalAdMediationSdk& Mediation() { return sdks_->mediation(); }
    platform::LocalAppOpenAdsSdk& AppOpenAds() { return sdks_->appOpenAds(); }
    // Names of the lines, in order; revenue events (every paid impression) left out.
    Names AnalyticsFile() const {
        // A file that cannot be opened gives an empty list. Each line has to be a JSON object with
        // a string under name, or the parse or lookup throws and the test fails.
        Names names;
        std::ifstream in(dataDir_ + "/analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            std::string name = nlohmann::json::parse(line)["name"].get<std::string>();
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: a name that merely contains the prefix further on is kept.
            if (name.rfind("ad_impression_", 0) != 0) names.push_back(std::move(name));
        }
        return names;
    }

    std::string dataDir_;
    std::unique_ptr<platform::LocalSdks> sdks_;
    bool online_ = true;
};

TEST_F(AdsBootTest, TheBannerShowsOnceLoadedAndStaysAwayAfterNoAds) {
    BootGame();
    EXPECT_FALSE(Mediation().IsBannerVisible());
    TickSeconds(1.5f);  // the SDK starts, then the banner loads
    EXPECT_EQ(Mediation().bannerLoads(), 1);
    EXPECT_TRUE(Mediation().IsBannerVisible());

    game::PlayerDataManager* store = Manager().PlayerDataManager();
    store->SetNoAds();
    game::AdManager::Instance->HideBanner(1);  // as the purchase does
    EXPECT_FALSE(Mediation().IsBannerVisible());
    TickSeconds(7.f);  // two refreshes: loaded again, refused by the game manager
    EXPECT_EQ(Mediation().bannerLoads(), 3);
    EXPECT_FALSE(Mediation().IsBannerVisible());

    // Counted just before the call, so interstitials shown earlier do not matter, only whether
    // this call adds one.
    const int interstitials = Mediation().shows(FullScreenAdKind::Interstitial);
    Manager().ShowInterAds("end_game_win");
    TickSeconds(0.1f);
    EXPECT_EQ(Mediation().shows(FullScreenAdKind::Interstitial), interstitials);
    // Rewarded videos stay available after the no-ads purchase; only the banner and the
    // interstitial are held back.
    EXPECT_EQ(game::AdManager::Instance->ShowAdsReward([](int) {}, "video_reward_gift_box", false),
              RewardAdStatus::ShowVideoReward);
}

TEST_F(AdsBootTest, TheStartUpAppOpenAdShowsOnceAndAResumeAfterAVideoShowsNone) {
    BootGame();
    TickSeconds(3.f);  // started, loaded, shown, closed, loaded again
    EXPECT_EQ(AppOpenAds().shows(), 1);
    // The second load leaves an ad ready, so the unchanged show count after ten more seconds means
    // it is held back, not that none was available.
    EXPECT_EQ(AppOpenAds().loads(), 2);
    TickSeconds(10.f);
    EXPECT_EQ(AppOpenAds().shows(), 1);

    ASSERT_EQ(game::AdManager::Instance->ShowAdsReward([](int) {}, "video_reward_revive", true),
              RewardAdStatus::ShowVideoReward);
    TickSeconds(0.1f);  // the video goes to the background and back
    EXPECT_EQ(AppOpenAds().shows(), 1);

    // Unlike the return from the video, a plain pause and resume does show the waiting ad, taking
    // the count from 1 to 2.
    engine_->SendApplicationPause(true);  // the player leaves the game and returns
    engine_->SendApplicationPause(false);
    TickSeconds(0.1f);
    EXPECT_EQ(AppOpenAds().shows(), 2);
}

TEST_F(AdsBootTest, TheAnalyticsFileHoldsExactlyTheEventsOfTheFlow) {
    BootGame();
    TickSeconds(1.5f);
    // The platform starts with the game and sets the user properties first.
    ASSERT_TRUE(game::GameService::Instance()->FirebaseInitialized);
    // Compared as a whole list, so an extra, missing or reordered event fails the test.
    EXPECT_EQ(AnalyticsFile(), (Names{"last_login", "app_version", "current_level"}));
    std::vector<int> rewards;
    ASSERT_EQ(game::AdManager::Instance->ShowAdsReward([&](int x) { rewards.push_back(x); },
                                                       "video_x3_gold_end_game", true),
              RewardAdStatus::ShowVideoReward);
    TickSeconds(0.1f);
    EXPECT_EQ(rewards, std::vector<int>{1});

    // Offline, the call returns NoInternet and must not run its callback; rewards is checked again
    // at the end and still holds the single 1 from the first video.
    online_ = false;
    EXPECT_EQ(game::AdManager::Instance->ShowAdsReward([&](int x) { rewards.push_back(x); },
                                                       "video_reward_end_game", true),
              RewardAdStatus::NoInternet);
    online_ = true;

    TickSeconds(1.f);  // the next video has loaded
    EXPECT_EQ(game::AdManager::Instance->ShowAdsReward([](int) {}, "video_reward_lucky_wheel", false),
              RewardAdStatus::ShowVideoReward);
    TickSeconds(0.1f);

    Manager().CurrentLevelManager()->result = game::LevelResult::Win;
    Manager().EndCurrentLevel(game::LevelResult::Win);
    Manager().ShowInterAds("end_game_win");
    TickSeconds(0.1f);

    // Both no_internet names fall between the two watched videos, and nothing follows
    // level_win_001, so the interstitial requested last adds no name that AnalyticsFile keeps.
    EXPECT_EQ(AnalyticsFile(), (Names{"last_login", "app_version", "current_level", "event_watch_video",
                                      "Monetize_reward_no_internet", "Monetize_interstitial_no_internet",
                                      "event_watch_video", "level_win_001"}));
    EXPECT_EQ(rewards, std::vector<int>{1});
}

// The same with ads that stay on screen for their length, as a player watches them.
class AdsOnScreenTest : public AdsBootTest {
protected:
    void SetUp() override {
        AdsBootTest::SetUp();
        // The base SetUp has already installed SDKs with instant ads. They are released before the
        // new ones are made; a plain assignment would build the second set while the first was
        // still alive.
        sdks_.reset();
        engine::Settings::Set("ads.instant", false);
        engine::Settings::Set("ads.app_open_length_s", 1.0);
        engine::Settings::Set("ads.rewarded_length_s", 2.0);
        sdks_ = platform::InstallLocalSdks({dataDir_, true});
    }
};

TEST_F(AdsOnScreenTest, GameTimeStandsStillWhileAFullScreenAdCoversTheGame) {
    BootGame();
    // With a 0.5 s load and a 1 s ad, the ad is still up at 1.3 s and gone by 2.3 s, when the time
    // scale must be back at 1.
    TickSeconds(1.3f);  // the start-up app-open ad is up
    ASSERT_EQ(AppOpenAds().shows(), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    TickSeconds(1.f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);

    std::vector<int> rewards;
    ASSERT_EQ(game::AdManager::Instance->ShowAdsReward([&](int x) { rewards.push_back(x); },
                                                       "video_reward_revive", true),
              RewardAdStatus::ShowVideoReward);
    TickSeconds(0.1f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    // Frames keep ticking while the game clock stands still, so the ad's length cannot be measured
    // in game time: 0.1 + 1 + 1.1 = 2.2 s of ticks outlast the 2 s video.
    const float before = engine::Time::time;
    TickSeconds(1.f);
    EXPECT_FLOAT_EQ(engine::Time::time, before);
    TickSeconds(1.1f);  // watched to the end: it closes by itself
    EXPECT_EQ(rewards, std::vector<int>{1});
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
}

}  // namespace
}  // namespace game_test
