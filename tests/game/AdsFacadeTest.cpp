/*
 * Drives the ads facade on SDK doubles and checks its answers against what the doubles recorded:
 * loads, shows, banner calls and analytics events. A test builds the rig, sets which formats are
 * ready, makes a request, and then plays the SDK's part by firing the display, reward and close
 * events by hand. Rewards therefore arrive only when a test sends the matching event. Tables reuse
 * one rig and clear the records between rows. The last tests cover the registry through which the
 * facade is found, and the facade's own registration there.
 */
#include <optional>
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "game/services/SdkManager.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::RewardAdStatus;
using Kinds = std::vector<FullScreenAdKind>;
using Names = std::vector<std::string>;

class AdsFacadeTest : public AdsTest {
protected:
    // Keeps the order and the number of the calls, so a single comparison with a list catches a
    // missing, extra or swapped call. Units and placements are dropped and need their own checks.
    static Kinds KindsOf(const std::vector<FakeMediationSdk::Call>& calls) {
        Kinds kinds;
        for (const auto& c : calls)
            kinds.push_back(c.kind);
        return kinds;
    }
};

// The decision goes network first, then video, then the substitute, whose kind depends on the
// rewarded-interstitial flag. Each step that fails adds its own log name: with nothing ready, the
// missing video, the missing interstitial and the pair of them give three names. No row expects a
// load of the rewarded kind, so a video that is not ready is not asked for here.
TEST_F(AdsFacadeTest, RewardedRequestsFollowTheDecisionOrder) {
    struct Row {
        const char* name;
        bool online, videoReady, interstitialReady, rewardedInterstitialFlag, rewardedInterstitialReady;
        RewardAdStatus status;
        Names autoLogged;  // with automatic logging on; none with it off
        // Load requests made during the call itself; those from the rig's start-up are cleared
        // before each pass.
        Kinds loads;
        Kinds shows;
    };
    const Row rows[] = {
        {"no network",
         false,
         true,
         true,
         false,
         false,
         RewardAdStatus::NoInternet,
         {"Monetize_reward_no_internet", "Monetize_interstitial_no_internet"},
         {},
         {}},
        {"video ready",
         true,
         true,
         true,
         false,
         false,
         RewardAdStatus::ShowVideoReward,
         {},
         {},
         {FullScreenAdKind::Rewarded}},
        {"interstitial in its place",
         true,
         false,
         true,
         false,
         false,
         RewardAdStatus::ShowInterstitialReward,
         {"Monetize_no_reward"},
         {FullScreenAdKind::Interstitial},
         {FullScreenAdKind::Interstitial}},
        {"nothing ready",
         true,
         false,
         false,
         false,
         false,
         RewardAdStatus::NoVideoNoInterstitialReward,
         {"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"},
         {FullScreenAdKind::Interstitial},
         {}},
        // With the rewarded-interstitial flag the plain interstitial is never tried.
        {"rewarded interstitial not ready",
         true,
         false,
         true,
         true,
         false,
         RewardAdStatus::NoVideoNoInterstitialReward,
         {"Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"},
         {FullScreenAdKind::RewardedInterstitial},
         {}},
        {"rewarded interstitial ready",
         true,
         false,
         true,
         true,
         true,
         RewardAdStatus::ShowInterstitialReward,
         {"Monetize_no_reward"},
         {},
         {FullScreenAdKind::RewardedInterstitial}},
    };
    // Six rows with logging on and off make twelve passes over one rig. ClearRecords empties the
    // recorded calls but leaves readiness, the network state and the format mask alone, so every
    // pass must set all of them again.
    BuildRig();
    for (const Row& row : rows) {
        // Logging may change only the analytics names; status, loads and shows are expected to be
        // the same in both passes.
        for (bool autoLog : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (autoLog ? ", logged" : ", not logged"));
            ClearRecords();
            online = row.online;
            mediation.Ready(FullScreenAdKind::Rewarded) = row.videoReady;
            mediation.Ready(FullScreenAdKind::Interstitial) = row.interstitialReady;
            mediation.Ready(FullScreenAdKind::RewardedInterstitial) = row.rewardedInterstitialReady;
            // The mask is changed on a controller that has already prepared its formats, so the
            // rows hold only if the choice of substitute reads it at request time.
            Controller().TypeAdsUse =
                row.rewardedInterstitialFlag
                    ? game::TypeAdsMax::Inter | game::TypeAdsMax::Reward | game::TypeAdsMax::Banner |
                          game::TypeAdsMax::Inter_Reward
                    : game::TypeAdsMax::Inter | game::TypeAdsMax::Reward | game::TypeAdsMax::Banner;
            int rewards = 0;
            EXPECT_EQ(Ads().ShowAdsReward([&](int) { ++rewards; }, "video_reward_revive", autoLog),
                      row.status);
            EXPECT_EQ(analytics.Names(), autoLog ? row.autoLogged : Names{});
            EXPECT_EQ(KindsOf(mediation.loads), row.loads);
            EXPECT_EQ(KindsOf(mediation.shows), row.shows);
            for (const auto& show : mediation.shows)
                EXPECT_EQ(show.placement, "video_reward_revive");
            // Even a successful show pays nothing yet, because no reward or close event has been
            // fired.
            EXPECT_EQ(rewards, 0);
        }
    }
}

// A reward reaches the caller in two stages: the request stores the callback and shows the video,
// and the SDK's later reward event logs the placement and then runs the callback.
TEST_F(AdsFacadeTest, AGrantedVideoLogsItsPlacementBeforeTheCallbackGetsOne) {
    BuildRig();
    mediation.Ready(FullScreenAdKind::Rewarded) = true;
    std::vector<int> got;
    Names loggedBeforeCallback;
    ASSERT_EQ(Ads().ShowAdsReward(
                  [&](int x) {
                      got.push_back(x);
                      // The names are copied inside the callback because a check made afterwards
                      // could not tell which came first. Were the callback run before the logging,
                      // this copy would be empty.
                      loggedBeforeCallback = analytics.Names();
                  },
                  "video_x3_gold_end_game", true),
              RewardAdStatus::ShowVideoReward);
    EXPECT_TRUE(got.empty());  // later, when the SDK grants it

    mediation.Events(FullScreenAdKind::Rewarded)
        .rewardReceived("00000000000000b2", {"reward", 1}, mediation.Info("00000000000000b2"));
    EXPECT_EQ(got, std::vector<int>{1});
    // These two checks stop the test on failure, since the lines below index the first event and
    // its first parameter.
    ASSERT_EQ(loggedBeforeCallback, Names{"event_watch_video"});
    ASSERT_EQ(analytics.events[0].parameters.size(), 1u);
    EXPECT_EQ(analytics.events[0].parameters[0].name, "watch_video");
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[0].value), "video_x3_gold_end_game");
}

// There is one pending request, not a queue: the second call replaces both the callback and the
// placement of the first. One grant thus gives first 0 and second 1, and the single event names
// video_shop_pet. That event is logged although both requests turned automatic logging off.
TEST_F(AdsFacadeTest, OnlyTheLatestRequestIsRewarded) {
    BuildRig();
    mediation.Ready(FullScreenAdKind::Rewarded) = true;
    int first = 0, second = 0;
    Ads().ShowAdsReward([&](int x) { first += x; }, "video_shop_skin", false);
    Ads().ShowAdsReward([&](int x) { second += x; }, "video_shop_pet", false);
    mediation.Events(FullScreenAdKind::Rewarded)
        .rewardReceived("00000000000000b2", {"reward", 1}, mediation.Info("00000000000000b2"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[0].value), "video_shop_pet");
}

// The interstitial shown in place of a video pays the caller once the player has sat through it,
// once; one that cannot be shown pays nothing, nor does a later interstitial of the game's own.
TEST_F(AdsFacadeTest, AnInterstitialInPlaceOfAVideoPaysWhenItCloses) {
    struct Case {
        const char* name;
        // Chooses the events the test fires, not what the facade is told in advance; both cases
        // start with the same successful request.
        bool shown;  // displayed and closed, else its display failed
        int expected;
    };
    BuildRig();
    for (const Case& c : {Case{"watched", true, 1}, Case{"display_failed", false, 0}}) {
        mediation.Ready(FullScreenAdKind::Interstitial) = true;
        std::vector<int> got;
        ASSERT_EQ(Ads().ShowAdsReward([&](int x) { got.push_back(x); }, "video_reward_revive", true),
                  RewardAdStatus::ShowInterstitialReward)
            << c.name;
        const auto info = mediation.Info("00000000000000a1");
        auto& events = mediation.Events(FullScreenAdKind::Interstitial);
        if (c.shown) {
            events.displayed("00000000000000a1", info);
            // Being displayed is not enough; payment waits for the hidden event, so a caller is
            // not paid while the ad is still up.
            EXPECT_TRUE(got.empty()) << c.name << ": paid before the ad closed";
            events.hidden("00000000000000a1", info);
        } else {
            events.displayFailed("00000000000000a1", {}, info);
        }
        EXPECT_EQ(int(got.size()), c.expected) << c.name;
        if (!got.empty()) {
            EXPECT_EQ(got[0], 1) << c.name;
        }

        // The game's own interstitial afterwards pays no one.
        EXPECT_TRUE(Ads().ShowInterstitial("end_game_win", 1));
        // A second full display and close would expose a callback left over from the request
        // above. The count must stay where it was: 1 after the watched ad, 0 after the failed one.
        events.displayed("00000000000000a1", info);
        events.hidden("00000000000000a1", info);
        EXPECT_EQ(int(got.size()), c.expected) << c.name;
        // The only name is the one for the missing video. Paying through a plain interstitial logs
        // no watched video, and the game's own interstitial adds nothing.
        EXPECT_EQ(analytics.Names(), Names{"Monetize_no_reward"}) << c.name;
        ClearRecords();
    }
}

// The rewarded interstitial shown in place of a video grants through its own reward event, and
// game time stands still while it is up.
TEST_F(AdsFacadeTest, ARewardedInterstitialInPlaceOfAVideoPaysWhenItGrants) {
    // The extra flag has to be there when the rig is built, because the controller attaches its
    // listeners only for the formats it prepares.
    BuildRig(game::TypeAdsMax::Inter | game::TypeAdsMax::Reward | game::TypeAdsMax::Banner |
             game::TypeAdsMax::Inter_Reward);
    mediation.Ready(FullScreenAdKind::RewardedInterstitial) = true;
    std::vector<int> got;
    ASSERT_EQ(Ads().ShowAdsReward([&](int x) { got.push_back(x); }, "video_reward_revive", true),
              RewardAdStatus::ShowInterstitialReward);
    // Stops the test if nothing was shown, as the next line takes the unit from the first recorded
    // show.
    ASSERT_EQ(KindsOf(mediation.shows), Kinds{FullScreenAdKind::RewardedInterstitial});
    const std::string unit = mediation.shows[0].unit;
    const auto info = mediation.Info(unit);
    auto& events = mediation.Events(FullScreenAdKind::RewardedInterstitial);
    // Calling an empty std::function throws, so the test first makes sure that the three listeners
    // it fires by hand are attached.
    ASSERT_TRUE(events.displayed && events.rewardReceived && events.hidden);
    events.displayed(unit, info);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.f);
    events.rewardReceived(unit, {"reward", 1}, info);
    // Paid while the ad is still up, before the hidden event, unlike the plain interstitial, which
    // pays on closing.
    EXPECT_EQ(got, std::vector<int>{1});
    // Drops the load made at start-up, so that the check at the end sees just the one requested by
    // the closing ad.
    mediation.loads.clear();
    mediation.Ready(FullScreenAdKind::RewardedInterstitial) = false;  // the shown one is used up
    events.hidden(unit, info);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);
    EXPECT_EQ(KindsOf(mediation.loads), Kinds{FullScreenAdKind::RewardedInterstitial});  // the next one
}

// Ids 1, 2 and 4 pick the interstitial, the rewarded video and the rewarded interstitial. If the
// picked format is not ready, the answer is false and a load of that same format is requested. Id
// 0 shows nothing yet answers true and calls the closed listener at once. Ids 3, 5 and -1 are
// refused even with everything ready, and load nothing.
TEST_F(AdsFacadeTest, InterstitialIdsSelectTheFormat) {
    struct Row {
        int id;
        bool ready;
        bool result;
        // Empty when no show is expected; otherwise exactly one show of this kind.
        std::optional<FullScreenAdKind> shown;
        std::optional<FullScreenAdKind> loaded;
        bool closedListener;
    };
    const Row rows[] = {
        {0, false, true, std::nullopt, std::nullopt, true},
        {1, true, true, FullScreenAdKind::Interstitial, std::nullopt, false},
        {1, false, false, std::nullopt, FullScreenAdKind::Interstitial, false},
        {2, true, true, FullScreenAdKind::Rewarded, std::nullopt, false},
        {2, false, false, std::nullopt, FullScreenAdKind::Rewarded, false},
        {3, true, false, std::nullopt, std::nullopt, false},
        {4, true, true, FullScreenAdKind::RewardedInterstitial, std::nullopt, false},
        {4, false, false, std::nullopt, FullScreenAdKind::RewardedInterstitial, false},
        {5, true, false, std::nullopt, std::nullopt, false},
        {-1, true, false, std::nullopt, std::nullopt, false},
    };
    BuildRig();
    for (const Row& row : rows) {
        SCOPED_TRACE("id " + std::to_string(row.id) + (row.ready ? " ready" : " not ready"));
        ClearRecords();
        // All formats get the same readiness, so the kind that is shown or loaded can come only
        // from the id.
        for (auto& r : mediation.ready)
            r = row.ready;
        int closed = 0;
        // Set anew in each pass because the listener refers to that pass's own counter.
        Ads().onClosed = [&] { ++closed; };
        EXPECT_EQ(Ads().ShowInterstitial("end_game_win", row.id), row.result);
        EXPECT_EQ(mediation.shows.size(), row.shown ? 1u : 0u);
        // The count above is checked without stopping the test, so an absent show must be ruled
        // out before the first one is read.
        if (row.shown && !mediation.shows.empty()) {
            EXPECT_EQ(mediation.shows[0].kind, *row.shown);
            EXPECT_EQ(mediation.shows[0].placement, "end_game_win");
        }
        EXPECT_EQ(mediation.loads.size(), row.loaded ? 1u : 0u);
        if (row.loaded && !mediation.loads.empty()) {
            EXPECT_EQ(mediation.loads[0].kind, *row.loaded);
        }
        EXPECT_EQ(closed, row.closedListener ? 1 : 0);
    }
}

TEST_F(AdsFacadeTest, ListenerRegistrationReplacesAllFourSlots) {
    BuildRig();
    int opened = 0;
    Ads().RegisterInterstitialListener([&] { ++opened; }, [] {}, [] {}, [](int) {});
    // Id 0 puts no ad on screen, which leaves the listener arguments as the point of the call.
    // Four nulls empty the slots filled a line earlier instead of keeping the old listeners.
    Ads().ShowInterstitial("open_spin", 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(Ads().onOpening);
    EXPECT_FALSE(Ads().onClosed);
    EXPECT_FALSE(Ads().onLeavingApplication);
    EXPECT_FALSE(Ads().onGetReward);
    EXPECT_EQ(opened, 0);  // stored, never invoked
}

TEST_F(AdsFacadeTest, TheNoAdsFlagRefusesInterstitialsAndTheBannerButNotVideos) {
    BuildRig();
    for (auto& r : mediation.ready)
        r = true;
    game::GameManager& manager = Manager();
    // The order matters: nothing in the loop takes the no-ads flag back, so the pass without it
    // has to run first.
    for (bool noAds : {false, true}) {
        SCOPED_TRACE(noAds ? "no ads" : "ads");
        if (noAds) Store().SetNoAds();
        ClearRecords();
        manager.ShowInterAds("end_game_lose");
        manager.ShowBannerAds();
        const Kinds expected = noAds ? Kinds{} : Kinds{FullScreenAdKind::Interstitial};
        EXPECT_EQ(KindsOf(mediation.shows), expected);
        EXPECT_EQ(mediation.bannerCalls, noAds ? Names{} : Names{"show"});
        // Removes the interstitial of the first pass, so that the video is the only show left to
        // compare.
        mediation.shows.clear();
        EXPECT_EQ(Ads().ShowAdsReward([](int) {}, "video_reward_gift_box", false),
                  RewardAdStatus::ShowVideoReward);
        EXPECT_EQ(KindsOf(mediation.shows), Kinds{FullScreenAdKind::Rewarded});
    }
}

TEST_F(AdsFacadeTest, BannerRequestsAnswerTrueUnlessTheSdkFails) {
    BuildRig();
    EXPECT_TRUE(Ads().ShowBanner(1));
    EXPECT_TRUE(Ads().HideBanner(1));
    // The records are not cleared after the build, so the list opens with the two start-up calls,
    // followed by one call for each request above.
    EXPECT_EQ(mediation.bannerCalls, (Names{"create", "color", "show", "hide"}));

    // Makes the SDK double throw. The facade must turn that into a plain false and put the
    // exception's text in the log, not let it reach the caller.
    mediation.throwOnShowBanner = true;
    engine::Debug::StartCapture();
    EXPECT_FALSE(Ads().ShowBanner(1));
    EXPECT_TRUE(engine::Debug::CapturedContains("banner view is gone"));
    EXPECT_FALSE(Ads().HideInterstitial(1));
}

TEST_F(AdsFacadeTest, UnsupportedOperationsFailLoudly) {
    BuildRig();
    // Capture starts before the calls because the failing operation logs its own name as well as
    // throwing.
    engine::Debug::StartCapture();
    EXPECT_THROW(Ads().LoadInterstitial(1, false), std::logic_error);
    EXPECT_THROW(Ads().OnBack(), std::logic_error);
    EXPECT_THROW(Ads().GetBannerWidth(), std::logic_error);
    EXPECT_THROW(Ads().GetBannerHeight(), std::logic_error);
    EXPECT_TRUE(engine::Debug::CapturedContains("AdManager::OnBack is not supported"));
}

// ---------------------------------------------------------------- the service registry

class MarkerService : public game::IZkService {};

TEST_F(AdsFacadeTest, TheRegistryKeepsTheFirstServiceOfEachKind) {
    game::SdkManager& registry = *game::SdkManager::Instance();
    BuildRig();
    EXPECT_EQ(registry.AdsManager(), &Ads());  // the facade registered itself

    MarkerService more, more2, bubble, other;
    // A null registration must not occupy the slot; if it counted as the first, the real service
    // registered next would be turned away.
    registry.RegisterService(game::ServiceType::MORE_GAME, nullptr);
    EXPECT_EQ(registry.MoreGamesManager(), nullptr);
    registry.RegisterService(game::ServiceType::MORE_GAME, &more);
    registry.RegisterService(game::ServiceType::MORE_GAME, &more2);
    registry.RegisterService(game::ServiceType::BUBBLE_ADVERTISEMENT, &bubble);
    registry.RegisterService(game::ServiceType::PAYMENT, &other);
    EXPECT_EQ(registry.MoreGamesManager(), &more);
    EXPECT_EQ(registry.BubbleAdManager(), &bubble);

    // Removal works only for the service that holds the slot, so one that was turned away cannot
    // evict the holder when it unregisters.
    registry.UnregisterService(game::ServiceType::MORE_GAME, &more2);  // not the one held
    EXPECT_EQ(registry.MoreGamesManager(), &more);
    registry.UnregisterService(game::ServiceType::MORE_GAME, &more);
    registry.UnregisterService(game::ServiceType::BUBBLE_ADVERTISEMENT, &bubble);
    EXPECT_EQ(registry.MoreGamesManager(), nullptr);
    EXPECT_EQ(registry.BubbleAdManager(), nullptr);
}

// The first facade owns both the static instance and the registry slot. The second must go without
// clearing either, while the first must clear both when it is destroyed.
TEST_F(AdsFacadeTest, ASecondFacadeRemovesItselfAndTheFirstLeavesTheRegistryWhenDestroyed) {
    BuildRig();
    game::AdManager* first = &Ads();
    engine::GameObject* second = engine::GameObject::Create("AdManager (2)");
    second->AddComponent<game::AdManager>();
    // A handle turns false once its object is destroyed, which the raw pointer cannot show.
    engine::Handle<engine::GameObject> secondHandle = second;
    Tick();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(game::AdManager::Instance, first);
    EXPECT_EQ(game::SdkManager::Instance()->AdsManager(), first);

    engine::Object::Destroy(first->gameObject());
    Tick();
    EXPECT_EQ(game::AdManager::Instance, nullptr);
    EXPECT_EQ(game::SdkManager::Instance()->AdsManager(), nullptr);
}

}  // namespace
}  // namespace game_test
