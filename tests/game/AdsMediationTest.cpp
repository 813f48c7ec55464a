/*
 * Checks the mediation controller from the SDK's side: what it asks for at start-up, how it
 * answers each event, and how it behaves with bad settings. Tests fire the listeners the
 * controller handed to the SDK double and read the loads, shows, banner calls, log lines and
 * events that follow. Retries run on game time, so they appear only while frames are ticked. Tests
 * that need a fresh start-up for each row tear the fixture down and set it up again inside their
 * loop.
 */
#include <string>
#include <vector>

#include "AdsFixture.h"

namespace game_test {
namespace {

using game::FullScreenAdKind;
using game::TypeAdsMax;
using Names = std::vector<std::string>;

// These must match the units in the valid test settings, as the start-up test compares the loaded
// units with them. Their form matters too: the controller accepts only 16 lower-case hexadecimal
// digits.
constexpr const char* kInterstitialUnit = "00000000000000a1";
constexpr const char* kRewardedUnit = "00000000000000b2";
constexpr const char* kBannerUnit = "00000000000000c3";

class AdsMediationTest : public AdsTest {
protected:
    // Ticks until the controller asks for another load of `kind`; answers the seconds of game time
    // since `from`.
    float SecondsUntilNextLoad(FullScreenAdKind kind, float from) {
        // Only loads added after this point count, so call it straight after the failure and
        // before any other tick.
        const int before = mediation.LoadsOf(kind);
        // The frame limit keeps a retry that never comes from hanging the test. It then ends in
        // -1, which is near none of the expected waits.
        for (int frame = 0; frame < 60 * 100 && mediation.LoadsOf(kind) == before; ++frame)
            Tick();
        if (mediation.LoadsOf(kind) == before) return -1.f;
        // Uses the time stored with the newest load of any kind. The loop stops on the frame where
        // the count rises, so that entry is normally the awaited one; a load of another kind later
        // in the same frame would be read instead.
        return mediation.loads.back().time - from;
    }
    // Only reports the failure. The retry it schedules needs further ticks, which
    // SecondsUntilNextLoad supplies.
    void FailLoad(FullScreenAdKind kind, const char* unit) {
        mediation.Events(kind).loadFailed(unit, {204, "No fill"});
    }
};

TEST_F(AdsMediationTest, StartUpHandsTheSdkItsUserAndKeyThenPreparesTheUsedFormats) {
    // With false the rig stops between the initialise call and the SDK's report, the one moment at
    // which the absence of loads can be checked.
    BuildRig(TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward, false);
    EXPECT_EQ(mediation.userId, "device-1");
    EXPECT_EQ(mediation.sdkKey, ValidAdSettings()["ads"]["sdk_key"].get<std::string>());
    EXPECT_TRUE(mediation.initializeCalled);
    EXPECT_TRUE(mediation.loads.empty());  // nothing before the SDK reports

    engine::Debug::StartCapture();
    mediation.FinishInitialization();
    EXPECT_TRUE(engine::Debug::CapturedContains("MAX SDK Initialized"));
    // Two full-screen formats are in the mask, so two loads are expected, interstitial first; the
    // count is asserted because both entries are indexed below.
    ASSERT_EQ(mediation.loads.size(), 2u);
    EXPECT_EQ(mediation.loads[0].kind, FullScreenAdKind::Interstitial);
    EXPECT_EQ(mediation.loads[0].unit, kInterstitialUnit);
    EXPECT_EQ(mediation.loads[1].kind, FullScreenAdKind::Rewarded);
    EXPECT_EQ(mediation.loads[1].unit, kRewardedUnit);
    EXPECT_EQ(mediation.bannerCalls, (Names{"create", "color"}));  // shown only once it has loaded
    EXPECT_TRUE(mediation.Events(FullScreenAdKind::Interstitial).loaded);
    // A format outside the mask gets no listeners at all, not merely no load.
    EXPECT_FALSE(mediation.Events(FullScreenAdKind::RewardedInterstitial).loaded);
}

// The SDK keeps the listeners the controller gave it; once the controller is gone they do nothing.
TEST_F(AdsMediationTest, TheSdkListenersGoQuietOnceTheControllerIsDestroyed) {
    BuildRig();
    // A copy, so the calls below reach the very functions the controller registered, whatever
    // happens to the double's own slots.
    const game::MediationAdEvents interstitial = mediation.Events(FullScreenAdKind::Interstitial);
    ASSERT_TRUE(interstitial.displayed);
    ASSERT_TRUE(interstitial.loadFailed);
    const size_t loads = mediation.loads.size();
    engine::Object::DestroyImmediate(Controller().gameObject());
    interstitial.displayed(kInterstitialUnit, mediation.Info(kInterstitialUnit));
    // On a live controller this would schedule a retry, and the display event above would stop
    // game time.
    interstitial.loadFailed(kInterstitialUnit, {204, "No fill"});
    // The longest back-off is 64 seconds, so 70 leaves no retry still waiting.
    TickSeconds(70.f);                              // past every retry a live controller would make
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1.f);  // a live one holds time under a shown ad
    EXPECT_EQ(mediation.loads.size(), loads);
}

// Each format is tried alone and then all together, which shows both that a flag prepares its own
// format and that it brings in no other.
TEST_F(AdsMediationTest, EveryFlagPreparesItsFormatAndNoOtherIsTouched) {
    struct Row {
        TypeAdsMax flags;
        std::vector<FullScreenAdKind> loads;
        Names bannerCalls;
    };
    const Row rows[] = {
        {TypeAdsMax::Inter, {FullScreenAdKind::Interstitial}, {}},
        {TypeAdsMax::Reward, {FullScreenAdKind::Rewarded}, {}},
        {TypeAdsMax::Inter_Reward, {FullScreenAdKind::RewardedInterstitial}, {}},
        {TypeAdsMax::Banner, {}, {"create", "color"}},
        {TypeAdsMax::MRec, {}, {"mrec"}},
        {TypeAdsMax::Inter | TypeAdsMax::Reward | TypeAdsMax::Inter_Reward | TypeAdsMax::Banner |
             TypeAdsMax::MRec,
         {FullScreenAdKind::Interstitial, FullScreenAdKind::Rewarded, FullScreenAdKind::RewardedInterstitial},
         {"create", "color", "mrec"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.flags));
        // Formats are prepared once, at start-up, so every row needs a new rig. The first pass
        // discards what the framework set up, and the framework's own tear-down ends the last one.
        TearDown();
        SetUp();
        BuildRig(row.flags);
        std::vector<FullScreenAdKind> loads;
        for (const auto& l : mediation.loads)
            loads.push_back(l.kind);
        EXPECT_EQ(loads, row.loads);
        EXPECT_EQ(mediation.bannerCalls, row.bannerCalls);
        EXPECT_TRUE(Controller().ShowBanner());  // answers true whether or not a banner exists
    }
}

// The wait is two to the power of the number of failures in a row, with the exponent held at six:
// failure 1 waits 2 s, failure 5 waits 32 s, failures 6 and 7 both wait 64 s.
TEST_F(AdsMediationTest, LoadFailuresBackOffExponentiallyUpToAMinuteAndASuccessResets) {
    struct Format {
        FullScreenAdKind kind;
        const char* unit;
    };
    for (const Format format : {Format{FullScreenAdKind::Interstitial, kInterstitialUnit},
                                Format{FullScreenAdKind::Rewarded, kRewardedUnit}}) {
        SCOPED_TRACE(int(format.kind));
        TearDown();
        SetUp();
        BuildRig();
        std::vector<float> waits;
        // The seventh failure is there for the cap: six would end on 64 whether or not the growth
        // stops.
        for (int failure = 1; failure <= 7; ++failure) {
            // Taken before the failure is reported, since the wait counts from that moment.
            const float at = engine::Time::time;
            FailLoad(format.kind, format.unit);
            waits.push_back(SecondsUntilNextLoad(format.kind, at));
        }
        const float expected[] = {2, 4, 8, 16, 32, 64, 64};
        ASSERT_EQ(waits.size(), 7u);
        for (size_t i = 0; i < 7; ++i)
            EXPECT_NEAR(waits[i], expected[i], 0.02f) << "failure " << i + 1;

        // After seven failures another one would wait 64 s; a wait of 2 s shows that the
        // successful load put the count back to zero.
        mediation.Events(format.kind).loaded(format.unit, mediation.Info(format.unit));
        const float at = engine::Time::time;
        FailLoad(format.kind, format.unit);
        EXPECT_NEAR(SecondsUntilNextLoad(format.kind, at), 2.f, 0.02f);
    }
}

TEST_F(AdsMediationTest, AnInterstitialClickResetsItsBackOff) {
    BuildRig();
    for (int i = 0; i < 3; ++i) {
        FailLoad(FullScreenAdKind::Interstitial, kInterstitialUnit);
        // The result is not needed, but the wait is: it lets the pending retry run before the next
        // failure, so the attempts build up one after another.
        SecondsUntilNextLoad(FullScreenAdKind::Interstitial, engine::Time::time);
    }
    EXPECT_EQ(Controller().interstitialRetryAttempt, 3);
    mediation.Events(FullScreenAdKind::Interstitial)
        .clicked(kInterstitialUnit, mediation.Info(kInterstitialUnit));
    const float at = engine::Time::time;
    FailLoad(FullScreenAdKind::Interstitial, kInterstitialUnit);
    // A fourth failure in a row would wait 16 s. Because the click cleared the count of 3, it is
    // treated as the first and waits 2 s.
    EXPECT_NEAR(SecondsUntilNextLoad(FullScreenAdKind::Interstitial, at), 2.f, 0.02f);
}

TEST_F(AdsMediationTest, EventHandlersLogReloadAndHandOver) {
    enum class Event { Loaded, DisplayFailed, Displayed, Clicked, Hidden, Revenue };
    struct Row {
        const char* name;
        // Sends the event through the banner's listeners; the row's kind is then not used.
        bool banner;
        FullScreenAdKind kind;
        Event event;
        const char* logLine;  // nullptr: none expected
        bool reloads;
        const char* attribution;  // event name; nullptr: none
        // Serves as both the key and the value of the single entry expected in the attribution
        // event.
        const char* attributionEntry;
        const char* revenueFormat;  // nullptr: no hand-off
        // Names the revenue cache to check, and is read only when revenueFormat is set.
        game::AdFormat revenueType;
    };
    using K = FullScreenAdKind;
    using E = Event;
    // A filler for rows without a revenue hand-off. It equals a real format, but those rows never
    // look at it.
    const game::AdFormat none = game::AdFormat::interstitial;
    const Row rows[] = {
        {"interstitial display failed", false, K::Interstitial, E::DisplayFailed, nullptr, true, nullptr,
         nullptr, nullptr, none},
        {"interstitial hidden", false, K::Interstitial, E::Hidden, "Interstitial dismissed", true, nullptr,
         nullptr, nullptr, none},
        {"interstitial clicked", false, K::Interstitial, E::Clicked, nullptr, false,
         "event_interstitial_ad_clicked", "interstitial_ad_clicked", nullptr, none},
        {"interstitial displayed", false, K::Interstitial, E::Displayed, "InterstitialDisplayedEvent", false,
         "event_interstitial_ad_impression", "event_interstitial_ad_impression", nullptr, none},
        {"interstitial revenue", false, K::Interstitial, E::Revenue, "Interstitial revenue paid", false,
         nullptr, nullptr, "interstitial", game::AdFormat::interstitial},
        {"rewarded loaded", false, K::Rewarded, E::Loaded, "Rewarded ad loaded", false, nullptr, nullptr,
         nullptr, none},
        {"rewarded display failed", false, K::Rewarded, E::DisplayFailed, nullptr, true, nullptr, nullptr,
         nullptr, none},
        {"rewarded displayed", false, K::Rewarded, E::Displayed, "Rewarded ad displayed", false, nullptr,
         nullptr, nullptr, none},
        {"rewarded clicked", false, K::Rewarded, E::Clicked, "Rewarded ad clicked", false,
         "event_video_reward_clicked", "clicked_video", nullptr, none},
        {"rewarded hidden", false, K::Rewarded, E::Hidden, "Rewarded ad dismissed", true, nullptr, nullptr,
         nullptr, none},
        {"rewarded revenue", false, K::Rewarded, E::Revenue, "Rewarded ad revenue paid", false, nullptr,
         nullptr, "video_reward", game::AdFormat::video_rewarded},
        {"banner loaded", true, K::Interstitial, E::Loaded, "Banner ad loaded", false, nullptr, nullptr,
         nullptr, none},
        {"banner clicked", true, K::Interstitial, E::Clicked, "Banner ad clicked", false, nullptr, nullptr,
         nullptr, none},
        {"banner revenue", true, K::Interstitial, E::Revenue, "Banner ad revenue paid", false, nullptr,
         nullptr, "banner", game::AdFormat::banner},
    };
    BuildRig();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Start-up has already recorded loads and banner calls, and earlier rows add their own;
        // the counts below are for one event only.
        ClearRecords();
        const std::string unit = row.banner                    ? kBannerUnit
                                 : row.kind == K::Interstitial ? kInterstitialUnit
                                                               : kRewardedUnit;
        game::MediationAdInfo info{unit, "Test Network", "end_game_win", 0.0125};
        game::MediationAdEvents& events = row.banner ? mediation.bannerEvents : mediation.Events(row.kind);
        engine::Debug::StartCapture();
        switch (row.event) {
            case E::Loaded:
                events.loaded(unit, info);
                break;
            case E::DisplayFailed:
                events.displayFailed(unit, {-24, "not ready"}, info);
                break;
            case E::Displayed:
                events.displayed(unit, info);
                break;
            case E::Clicked:
                events.clicked(unit, info);
                break;
            case E::Hidden:
                events.hidden(unit, info);
                break;
            case E::Revenue:
                events.revenuePaid(unit, info);
                break;
        }
        const auto log = engine::Debug::StopCapture();
        if (row.logLine) {
            bool found = false;
            // Looks for a whole message equal to the expected line, in any position, since an
            // event may log other lines as well.
            for (const auto& entry : log)
                found |= entry.message == row.logLine;
            EXPECT_TRUE(found) << row.logLine;
        }
        // Only a closed ad or a failed display uses up a full-screen ad, so only those rows expect
        // a new load, and of the same kind.
        EXPECT_EQ(mediation.loads.size(), row.reloads ? 1u : 0u);
        if (row.reloads && !mediation.loads.empty()) {
            EXPECT_EQ(mediation.loads[0].kind, row.kind);
        }
        if (row.attribution) {
            ASSERT_EQ(attribution.events.size(), 1u);
            EXPECT_EQ(attribution.events[0].name, row.attribution);
            EXPECT_EQ(attribution.events[0].values,
                      (std::map<std::string, std::string>{{row.attributionEntry, row.attributionEntry}}));
        } else {
            EXPECT_TRUE(attribution.events.empty());
        }
        // Other analytics events may be recorded too, so the impression is picked out by name and
        // then counted.
        std::vector<const RecordingAnalyticsSdk::Event*> realtime;
        for (const auto& e : analytics.events)
            if (e.name == "ad_impression_brisko") realtime.push_back(&e);
        if (row.revenueFormat) {
            ASSERT_EQ(realtime.size(), 1u);
            // Both at and std::get throw, so a missing parameter or one of another type fails the
            // test instead of being misread.
            auto text = [&](size_t i) { return std::get<std::string>(realtime[0]->parameters.at(i).value); };
            EXPECT_EQ(text(1), "Test Network");
            EXPECT_EQ(text(2), unit);
            EXPECT_DOUBLE_EQ(std::get<double>(realtime[0]->parameters.at(4).value), 0.0125);
            EXPECT_EQ(text(5), "end_game_win");
            EXPECT_EQ(text(6), "DE");
            EXPECT_EQ(text(7), row.revenueFormat);
            // Below the threshold: the impression waits in its own format's cache.
            EXPECT_FLOAT_EQ(game::AnalyticsRevenueAds::GetRevenueCache(row.revenueType), 0.0125f);
            // The cache is static and outlives the rig, so without this reset later impressions of
            // the format would start from 0.0125.
            game::AnalyticsRevenueAds::SetRevenueCache(row.revenueType, 0.f);
        } else {
            EXPECT_TRUE(realtime.empty());
        }
    }
}

TEST_F(AdsMediationTest, ABannerLoadFailureIsOnlyLogged) {
    BuildRig();
    ClearRecords();
    engine::Debug::StartCapture();
    mediation.bannerEvents.loadFailed(kBannerUnit, {-1009, "offline"});
    EXPECT_TRUE(engine::Debug::CapturedContains("Banner ad failed to load with error code: -1009"));
    // Unlike a full-screen format, the banner is neither created nor loaded again in answer to the
    // failure.
    EXPECT_TRUE(mediation.bannerCalls.empty());
    EXPECT_TRUE(mediation.loads.empty());
}

// The game has its own unit of reward: the SDK reports 25 coins here, yet the listener is given 1.
// The stored number changes with or without a listener.
TEST_F(AdsMediationTest, AGrantedRewardCallsTheListenerWithOneAndStoresMinusOneNumberPlay) {
    BuildRig();
    for (bool listener : {true, false}) {
        SCOPED_TRACE(listener ? "with a listener" : "without");
        // Set again in each pass, otherwise the -1 left by the first could pass for the result of
        // the second.
        Store().SetNumberPlay(4);
        std::vector<int> got;
        Ads().onGetReward = listener ? std::function<void(int)>([&](int x) { got.push_back(x); }) : nullptr;
        mediation.Events(FullScreenAdKind::Rewarded)
            .rewardReceived(kRewardedUnit, {"coins", 25}, mediation.Info(kRewardedUnit));
        EXPECT_EQ(got, listener ? std::vector<int>{1} : std::vector<int>{});
        // Read from the preferences and not from the store object, which proves that the value was
        // written through.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("NumberPlay", 0), -1);
    }
}

TEST_F(AdsMediationTest, AShowClearsTheAppOpenFlagFirstAndAnUnreadyUnitLeavesItAlone) {
    BuildRig();
    game::AppOpenAdManager& appOpenAds = *game::AppOpenAdManager::Instance();
    for (FullScreenAdKind kind : {FullScreenAdKind::Interstitial, FullScreenAdKind::Rewarded}) {
        SCOPED_TRACE(int(kind));
        ClearRecords();
        // Raised again for each kind, because the successful show in the previous pass lowered it.
        appOpenAds.IsShowAds = true;
        mediation.Ready(kind) = false;
        auto show = [&] {
            if (kind == FullScreenAdKind::Interstitial)
                Controller().ShowInterstitial("open_shop_skin");
            else
                Controller().ShowRewardedAd("video_reward_revive");
        };
        show();
        EXPECT_TRUE(mediation.shows.empty());
        // The flag may fall only when an ad really goes up; a refused request must leave it
        // raised.
        EXPECT_TRUE(appOpenAds.IsShowAds);

        mediation.Ready(kind) = true;
        show();
        ASSERT_EQ(mediation.shows.size(), 1u);
        // The double notes the flag at the moment of the show call. Checking only afterwards would
        // also accept a flag cleared too late.
        EXPECT_FALSE(mediation.shows[0].appOpenFlag);  // already cleared when the SDK was asked
        EXPECT_FALSE(appOpenAds.IsShowAds);
    }
}

TEST_F(AdsMediationTest, ALoadedBannerIsShownThroughTheGameManager) {
    BuildRig();
    ClearRecords();
    mediation.bannerEvents.loaded(kBannerUnit, mediation.Info(kBannerUnit));
    EXPECT_EQ(mediation.bannerCalls, Names{"show"});

    // The player buys ads off while the banner is up. Its next loaded event must not bring it
    // back, so the list ends with hide and has no second show.
    Store().SetNoAds();
    Ads().HideBanner(1);
    mediation.bannerEvents.loaded(kBannerUnit, mediation.Info(kBannerUnit));  // the SDK's refresh
    EXPECT_EQ(mediation.bannerCalls, (Names{"show", "hide"}));
}

TEST_F(AdsMediationTest, TogglesFlipTheirViews) {
    BuildRig(TypeAdsMax::Banner | TypeAdsMax::MRec);
    // Removes the calls that created the views, leaving only those made by the toggles.
    ClearRecords();
    // A created banner starts hidden, so the first toggle shows it and the second hides it.
    Controller().ToggleBannerVisibility();
    Controller().ToggleBannerVisibility();
    EXPECT_EQ(mediation.bannerCalls, (Names{"show", "hide"}));
    EXPECT_FALSE(Controller().isBannerShowing);
    Controller().ToggleMRecVisibility();
    EXPECT_TRUE(Controller().isMRecShowing);
}

// A bad key stops the SDK from being initialised, so no format loads. A bad unit switches off just
// its own format, and the others still load.
TEST_F(AdsMediationTest, AMissingOrMalformedSettingLogsOneLineAndLeavesItsFormatOff) {
    struct Row {
        const char* name;
        const char* key;
        nlohmann::json value;  // null: removed
        // A fragment that the log line must contain, not always the whole line.
        const char* line;
        bool initialised;
        std::vector<FullScreenAdKind> loads;
    };
    using K = FullScreenAdKind;
    // The values sit just outside the rules: 85 letters and a space have the right length of 86
    // but one wrong character, A1 is hexadecimal but upper case, and 00000000000000b22 has 17
    // digits instead of 16.
    const Row rows[] = {
        {"no key", "sdk_key", nullptr, "Ads: setting ads.sdk_key is missing; ads are off", false, {}},
        {"short key", "sdk_key", "abc", "Ads: setting ads.sdk_key is not 86 letters", false, {}},
        {"key with a space",
         "sdk_key",
         std::string(85, 'k') + " ",
         "Ads: setting ads.sdk_key is not",
         false,
         {}},
        {"key of the wrong type", "sdk_key", 86, "setting ads.sdk_key should be text", false, {}},
        {"upper-case unit",
         "interstitial_unit",
         "00000000000000A1",
         "Ads: setting ads.interstitial_unit is not 16 lower-case hexadecimal digits; interstitials are off",
         true,
         {K::Rewarded}},
        {"long unit",
         "rewarded_unit",
         "00000000000000b22",
         "rewarded videos are off",
         true,
         {K::Interstitial}},
        {"no banner unit",
         "banner_unit",
         nullptr,
         "Ads: setting ads.banner_unit is missing; the banner is off",
         true,
         {K::Interstitial, K::Rewarded}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TearDown();
        SetUp();
        // Starts from valid settings and spoils a single entry, so whatever goes wrong can be
        // traced to that key.
        nlohmann::json settings = ValidAdSettings();
        if (row.value.is_null())
            settings["ads"].erase(row.key);
        else
            settings["ads"][row.key] = row.value;
        // Must come before BuildRig, because the controller reads its settings while starting up.
        engine::Settings::LoadFromJson(settings);
        engine::Debug::StartCapture();
        BuildRig();
        const auto log = engine::Debug::StopCapture();
        // Counts the lines that name the key, so a complaint repeated by several parts of the
        // start-up would fail the row.
        int lines = 0;
        for (const auto& entry : log)
            lines += entry.message.find(std::string("ads.") + row.key) != std::string::npos;
        EXPECT_EQ(lines, 1);
        EXPECT_TRUE([&] {
            for (const auto& entry : log)
                if (entry.message.find(row.line) != std::string::npos) return true;
            return false;
        }());
        // The rig still reports the SDK as started in every row, so the empty load lists of the
        // bad keys also show that this report prepares nothing.
        EXPECT_EQ(mediation.initializeCalled, row.initialised);
        std::vector<FullScreenAdKind> loads;
        for (const auto& l : mediation.loads)
            loads.push_back(l.kind);
        EXPECT_EQ(loads, row.loads);
        // An off format is never ready and never loaded.
        ClearRecords();
        EXPECT_EQ(Ads().ShowAdsReward([](int) {}, "video_reward_revive", false),
                  game::RewardAdStatus::NoVideoNoInterstitialReward);
    }
}

}  // namespace
}  // namespace game_test
