/*
 * Runs the local ad, app-open, analytics and attribution SDKs inside a small engine and checks
 * what they report and in which order. One fixture owns the engine, a scripted input backend and a
 * temporary folder, and the ad tests advance time by ticking fixed 1/60 s frames. Ad callbacks and
 * the pause probe append short words to one shared list, so a test can compare ad events and
 * application pauses as a single sequence. The analytics and attribution tests instead read back
 * the JSON lines written to the temporary folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Settings.h"
#include "engine/core/Core.h"
#include "engine/core/Screen.h"
#include "engine/input/InputModule.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "platform/headless/ScriptedInput.h"
#include "platform/sdk/HouseAdOptions.h"
#include "platform/sdk/HouseAdScreen.h"
#include "platform/sdk/HouseBannerStrip.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAnalyticsSdk.h"
#include "platform/sdk/LocalAppOpenAdsSdk.h"
#include "platform/sdk/LocalAttributionSdk.h"

namespace {

using game::FullScreenAdKind;
using Seen = std::vector<std::string>;

// The same id goes with rewarded, interstitial and banner calls alike, so for full-screen ads it
// is the kind passed beside it that tells them apart.
constexpr const char* kUnit = "00000000000000b2";

// Notes every trip of the application to the background and back.
class PauseProbe : public engine::Component {
public:
    // Borrowed from the fixture, which sets it as soon as the component is added. The callback
    // needs it to be non-null.
    Seen* seen = nullptr;
    void OnApplicationPause(bool paused) override { seen->push_back(paused ? "background" : "foreground"); }
};

class HouseAdsTest : public ::testing::Test {
protected:
    HouseAdsTest() {
        engine_.AddModule<engine::InputModule>()->SetBackend(&touches_);
        events_ = engine_.AddModule<engine::EventSystem>();
        engine_.AddModule<engine::UiRenderer>();
        engine::GameObject::Create("Probe")->AddComponent<PauseProbe>()->seen = &seen;
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-ads-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer. dir_ is set only once
        // the folder exists, so the destructor never gets the raw pattern as a path.
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~HouseAdsTest() override {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
        // Settings are shared by the whole process; without this, the values one test loads would
        // reach the next.
        engine::Settings::Clear();
    }

    // The tick counts in the tests are built on these times: 0.6 s outlasts the 0.5 s load, 3.1 s
    // the rewarded video, 2.2 s the app-open ad. Change a time here and those waits must follow.
    static platform::HouseAdOptions Options() {
        platform::HouseAdOptions o;
        o.loadLatency = 0.5f;
        o.rewardedSeconds = 3.f;
        o.interstitialSeconds = 2.f;
        o.appOpenSeconds = 2.f;
        o.bannerRefreshSeconds = 10.f;
        return o;
    }

    // An SDK whose events all land in `seen`.
    std::unique_ptr<platform::LocalAdMediationSdk> Mediation(platform::HouseAdOptions options) {
        // The callbacks capture the fixture, so the SDK must not outlive it. Each test holds the
        // SDK in a local variable, which is gone before the fixture is torn down.
        auto sdk = std::make_unique<platform::LocalAdMediationSdk>(options);
        for (FullScreenAdKind kind : {FullScreenAdKind::Interstitial, FullScreenAdKind::Rewarded}) {
            game::MediationAdEvents e;
            e.loaded = [this](const std::string&, const game::MediationAdInfo& i) { Note("loaded", i); };
            e.loadFailed = [this](const std::string&, const game::MediationErrorInfo& err) {
                seen.push_back("load failed " + std::to_string(err.Code));
            };
            e.displayFailed = [this](const std::string&, const game::MediationErrorInfo& err,
                                     const game::MediationAdInfo&) {
                seen.push_back("display failed " + std::to_string(err.Code));
            };
            e.displayed = [this](const std::string&, const game::MediationAdInfo& i) {
                Note("displayed", i);
            };
            e.clicked = [this](const std::string&, const game::MediationAdInfo& i) { Note("clicked", i); };
            e.hidden = [this](const std::string&, const game::MediationAdInfo& i) { Note("hidden", i); };
            e.rewardReceived = [this](const std::string&, const game::MediationReward&,
                                      const game::MediationAdInfo& i) { Note("reward", i); };
            // The word in `seen` gives only the order; the full info is kept as well, for checks
            // on revenue, network and placement.
            e.revenuePaid = [this](const std::string&, const game::MediationAdInfo& i) {
                Note("revenue", i);
                paid.push_back(i);
            };
            sdk->SetFullScreenEvents(kind, std::move(e));
        }
        return sdk;
    }
    void Note(const char* what, const game::MediationAdInfo&) { seen.push_back(what); }

    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine_.Tick(kDt);
    }
    // Rounds to the nearest whole frame: 0.45 s is 27 frames and 0.1 s is 6. Without the half, a
    // quotient a hair under 27 would be cut to 26.
    void TickSeconds(float s) { Tick(int(s / kDt + 0.5f)); }
    // Clicks through the event system, then runs two frames so that events delivered on a later
    // tick are in `seen` on return. A failed ASSERT here leaves only this helper, and the calling
    // test carries on.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(events_->Click(button));
        Tick(2);
    }

    static constexpr float kDt = 1.f / 60.f;
    // Declared before engine_ and therefore destroyed after it, because the input module is given
    // a pointer to this object.
    platform::ScriptedInput touches_;
    engine::Engine engine_;
    engine::EventSystem* events_ = nullptr;
    std::string dir_;
    Seen seen;
    std::vector<game::MediationAdInfo> paid;
};

// With a 0.5 s latency, 27 frames (0.45 s) must bring no answer, and 6 more (0.55 s in all)
// exactly one. Fill rates of 1 and 0 keep chance out of both rows.
TEST_F(HouseAdsTest, ALoadAnswersAfterTheLatencyAndFillsAtTheRate) {
    struct Row {
        double fillRate;
        Seen answer;
    };
    const Row rows[] = {{1.0, {"loaded"}}, {0.0, {"load failed 204"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fillRate);
        seen.clear();
        platform::HouseAdOptions options = Options();
        options.fillRate = row.fillRate;
        auto sdk = Mediation(options);
        sdk->Load(FullScreenAdKind::Rewarded, kUnit);
        TickSeconds(0.45f);
        EXPECT_TRUE(seen.empty());
        TickSeconds(0.1f);
        EXPECT_EQ(seen, row.answer);
        EXPECT_EQ(sdk->IsReady(FullScreenAdKind::Rewarded, kUnit), row.fillRate > 0);
    }
}

// All rows play the same 3 s video and differ only in how it ends. Closed after about 1 s it pays
// revenue but gives no reward; once the 3 s have run, the reward comes before the return to the
// foreground.
TEST_F(HouseAdsTest, ARewardedVideoIsAFullScreenAdThatRewardsOnlyWhenWatchedToItsEnd) {
    struct Row {
        const char* name;
        bool closesByItself;
        float closeAfter;  // seconds of the video before close is pressed; < 0: never pressed
        Seen afterShow;
    };
    const Row rows[] = {
        {"skipped after a second",
         false,
         1.f,
         {"background", "displayed", "revenue", "foreground", "hidden"}},
        {"closed after its end",
         false,
         3.2f,
         {"background", "displayed", "revenue", "reward", "foreground", "hidden"}},
        {"headless: closes by itself",
         true,
         -1.f,
         {"background", "displayed", "revenue", "reward", "foreground", "hidden"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        platform::HouseAdOptions options = Options();
        options.closeByItself = row.closesByItself;
        auto sdk = Mediation(options);
        sdk->Load(FullScreenAdKind::Rewarded, kUnit);
        TickSeconds(0.6f);
        // Drops the "loaded" entry, so that the sequences below start at Show.
        seen.clear();
        paid.clear();
        sdk->Show(FullScreenAdKind::Rewarded, kUnit, "video_reward_revive", "");
        platform::HouseAdScreen* screen = sdk->screen();
        ASSERT_NE(screen, nullptr);
        engine::Canvas* canvas = screen->GetComponent<engine::Canvas>();
        // The ad must not sort below the last layer, or other UI could cover it. Its own canvas
        // may be that last layer, hence "at least" and not "greater".
        EXPECT_GE(canvas->sortingOrder, engine::Canvas::SortedLayers().back()->sortingOrder);
        // Read before any tick, so the countdown must show the full length from the start.
        EXPECT_EQ(screen->countdownText()->text, "Reward in 3 s");
        Tick();
        EXPECT_EQ(seen, (Seen{"background", "displayed", "revenue"}));
        // Fatal on failure, because the next lines index the first element.
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_GT(paid[0].Revenue, 0.0);
        EXPECT_FALSE(paid[0].NetworkName.empty());
        EXPECT_EQ(paid[0].Placement, "video_reward_revive");

        if (row.closeAfter >= 0.f) {
            TickSeconds(row.closeAfter);
            Press(sdk->screen()->closeButton());
        } else {
            // With the tick above, this passes the 3 s length. No button is pressed, so the screen
            // has to close on its own.
            TickSeconds(3.1f);
        }
        EXPECT_EQ(seen, row.afterShow);
        EXPECT_EQ(sdk->screen(), nullptr);
        EXPECT_FALSE(sdk->IsShowingFullScreen());
        EXPECT_FALSE(sdk->IsReady(FullScreenAdKind::Rewarded, kUnit));  // shown once
        // The SDK must have let go of the screen already, but the scene object gets one more frame
        // to disappear.
        Tick();
        EXPECT_EQ(engine::GameObject::Find("HouseAdScreen"), nullptr);
    }
}

TEST_F(HouseAdsTest, AnInterstitialCountsDownAndItsBodyIsAClick) {
    auto sdk = Mediation(Options());
    sdk->Load(FullScreenAdKind::Interstitial, kUnit);
    TickSeconds(0.6f);
    sdk->Show(FullScreenAdKind::Interstitial, kUnit, "end_game_win", "");
    EXPECT_EQ(sdk->screen()->countdownText()->text, "Ad ends in 2 s");
    // Of the 2 s, 0.9 s are left and the text must still read 1, so the count is not cut down to
    // 0.
    TickSeconds(1.1f);
    EXPECT_EQ(sdk->screen()->countdownText()->text, "Ad ends in 1 s");
    seen.clear();
    Press(sdk->screen()->learnMoreButton());
    EXPECT_EQ(seen, Seen{"clicked"});
    // The click on the body left the ad open, with no "hidden" after it. Only about 1.13 s of the
    // 2 s have run, so closing works before the countdown ends, and an interstitial gives no
    // reward.
    Press(sdk->screen()->closeButton());
    EXPECT_EQ(seen, (Seen{"clicked", "foreground", "hidden"}));
}

// An instant ad has no screen after Show, yet one tick later it has reported the same sequence as
// a rewarded video watched to its end. With zero latency, a single tick is also enough for the
// load.
TEST_F(HouseAdsTest, InstantAdsPlayAndCloseWithinAFrame) {
    platform::HouseAdOptions options = Options();
    options.instant = true;
    options.loadLatency = 0.f;
    auto sdk = Mediation(options);
    sdk->Load(FullScreenAdKind::Rewarded, kUnit);
    Tick();
    seen.clear();
    sdk->Show(FullScreenAdKind::Rewarded, kUnit, "video_shop_pet", "");
    EXPECT_EQ(sdk->screen(), nullptr);
    Tick();
    EXPECT_EQ(seen, (Seen{"background", "displayed", "revenue", "reward", "foreground", "hidden"}));
}

// Two refusals with different codes: -24 when nothing is loaded for the unit, -23 when another ad
// is already on show. Both arrive through the display-failed callback.
TEST_F(HouseAdsTest, ShowingWhatIsNotReadyOrOverAnotherAdFailsToDisplay) {
    auto sdk = Mediation(Options());
    sdk->Show(FullScreenAdKind::Rewarded, kUnit, "p", "");
    Tick();
    EXPECT_EQ(seen, Seen{"display failed -24"});
    sdk->Load(FullScreenAdKind::Rewarded, kUnit);
    sdk->Load(FullScreenAdKind::Interstitial, kUnit);
    TickSeconds(0.6f);
    sdk->Show(FullScreenAdKind::Rewarded, kUnit, "p", "");
    seen.clear();
    sdk->Show(FullScreenAdKind::Interstitial, kUnit, "p", "");
    Tick();
    // Counts the one entry instead of comparing the whole list, since events of the rewarded ad on
    // show may land in it too.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "display failed -23"), 1);
}

TEST_F(HouseAdsTest, TheBannerIsAStripAlongTheBottomWhileShownAndRefreshesOnItsOwn) {
    // Built directly, because Mediation() registers callbacks for the full-screen kinds only.
    auto sdk = std::make_unique<platform::LocalAdMediationSdk>(Options());
    game::MediationAdEvents e;
    int loads = 0, impressions = 0, clicks = 0;
    e.loaded = [&](const std::string&, const game::MediationAdInfo&) { ++loads; };
    e.revenuePaid = [&](const std::string&, const game::MediationAdInfo&) { ++impressions; };
    e.clicked = [&](const std::string&, const game::MediationAdInfo&) { ++clicks; };
    sdk->SetBannerEvents(std::move(e));
    // No Load call follows: creating the banner starts its first load, which is answered within
    // the 0.6 s below.
    sdk->CreateBanner(kUnit, game::AdViewPosition::BottomCenter);
    sdk->SetBannerBackgroundColor(kUnit, engine::Color::black());
    TickSeconds(0.6f);
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(sdk->IsBannerVisible());  // loaded, not shown

    sdk->ShowBanner(kUnit);
    ASSERT_TRUE(sdk->IsBannerVisible());
    engine::Button* strip = sdk->bannerStrip()->button();
    const engine::Rect rect = strip->GetComponent<engine::RectTransform>()->ScreenRect();
    // The strip's height is given in canvas units while its rectangle is in screen pixels, so the
    // scale factor has to convert one to the other before they are compared.
    const float scale = strip->GetComponent<engine::Graphic>()->canvas()->scaleFactor();
    EXPECT_NEAR(rect.y, 0.f, 0.5f);
    EXPECT_NEAR(rect.height, platform::HouseBannerStrip::kHeight * scale, 0.5f);
    EXPECT_NEAR(rect.width, float(engine::Screen::width), 0.5f);
    // No tick since ShowBanner: the impression is counted during that call, not when the ad
    // loaded.
    EXPECT_EQ(impressions, 1);
    Press(strip);
    EXPECT_EQ(clicks, 1);

    sdk->HideBanner(kUnit);
    EXPECT_FALSE(sdk->IsBannerVisible());
    // Covers the 10 s refresh period and the 0.5 s load after it, but is far too short for a
    // second refresh.
    TickSeconds(10.6f);  // one refresh while hidden: a load, no impression
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(impressions, 1);
    sdk->ShowBanner(kUnit);
    // The ad fetched while hidden had not been seen yet, so showing the strip again counts a new
    // impression.
    EXPECT_EQ(impressions, 2);
}

// Follows one ad from initialisation through load and show to its own close, then shows it again.
// The second Show must report a failure and leave the count of shows at one.
TEST_F(HouseAdsTest, AnAppOpenAdShowsOnceOnItsOwnScreen) {
    platform::HouseAdOptions options = Options();
    options.closeByItself = true;
    platform::LocalAppOpenAdsSdk sdk(options);
    bool initialised = false;
    sdk.Initialize([&] { initialised = true; });
    TickSeconds(0.6f);
    ASSERT_TRUE(initialised);

    std::shared_ptr<game::IAppOpenAd> ad;
    sdk.LoadAppOpenAd(
        "ca-app-pub-0000000000000000/0000000001", game::ScreenOrientation::Portrait, {},
        [&](std::shared_ptr<game::IAppOpenAd> loaded, const game::AppOpenAdError*) { ad = loaded; });
    TickSeconds(0.6f);
    ASSERT_NE(ad, nullptr);
    game::AppOpenAdEvents events;
    int64_t micros = 0;
    events.OnAdFullScreenContentOpened = [&] { seen.push_back("opened"); };
    events.OnAdImpressionRecorded = [&] { seen.push_back("impression"); };
    events.OnAdPaid = [&](const game::AppOpenAdValue& v) {
        seen.push_back("paid " + v.CurrencyCode);
        micros = v.Value;
    };
    events.OnAdFullScreenContentClosed = [&] { seen.push_back("closed"); };
    events.OnAdFullScreenContentFailed = [&](const game::AppOpenAdError& e) {
        seen.push_back("failed " + e.Message);
    };
    ad->SetEvents(events);
    ad->Show();
    EXPECT_NE(sdk.screen(), nullptr);
    // Longer than the 2 s app-open length; closeByItself ends the ad without a press.
    TickSeconds(2.2f);
    EXPECT_EQ(seen, (Seen{"background", "opened", "impression", "paid USD", "foreground", "closed"}));
    EXPECT_GT(micros, 0);
    ad->Show();
    Tick();
    EXPECT_EQ(seen.back(), "failed The ad has already been shown");
    EXPECT_EQ(sdk.shows(), 1);
}

// Three of the four values are unusable: a fill rate above 1 and text where a number and a flag
// belong. Each costs one log line and falls back alone, so the valid length of 8 is still taken.
// closeByItself is not in the settings and comes out true with the argument true.
TEST_F(HouseAdsTest, BadSettingsLogOneLineEachAndKeepTheirDefaults) {
    engine::Settings::LoadFromJson(
        {{"ads",
          {{"fill_rate", 1.5}, {"load_latency_s", "soon"}, {"instant", "yes"}, {"rewarded_length_s", 8}}}});
    engine::Debug::StartCapture();
    const platform::HouseAdOptions o = platform::HouseAdOptions::FromSettings(true);
    const auto log = engine::Debug::StopCapture();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_DOUBLE_EQ(o.fillRate, 1.0);
    EXPECT_FLOAT_EQ(o.loadLatency, 1.f);
    EXPECT_FALSE(o.instant);
    EXPECT_FLOAT_EQ(o.rewardedSeconds, 8.f);
    EXPECT_TRUE(o.closeByItself);
}

// ---------------------------------------------------------------- analytics and attribution files

std::vector<nlohmann::ordered_json> ReadLines(const std::string& path) {
    // The ordered type keeps keys as they stand in the file, which the dump comparison below
    // relies on. A malformed line makes parse throw and so fails the test; a file that cannot be
    // opened gives an empty list.
    std::vector<nlohmann::ordered_json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST_F(HouseAdsTest, AnalyticsEventsAreAppendedAsJsonLines) {
    {
        // This scope is the first run. It ends before the second SDK opens the same folder, which
        // must add to the file and not start it afresh.
        platform::LocalAnalyticsSdk sdk(dir_);
        sdk.LogEvent("level_win_001", {});
        // One parameter each of text, fraction and integer, to show that every one keeps its JSON
        // type and its place in the written line.
        sdk.LogEvent("ad_impression",
                     {{"ad_source", std::string("House Direct")}, {"value", 0.0125}, {"n", int64_t(3)}});
        sdk.SetUserProperty("app_version", "20001");
        sdk.SetAnalyticsCollectionEnabled(false);
        sdk.LogEvent("dropped", {});
    }
    platform::LocalAnalyticsSdk again(dir_);
    // Collection was switched off on the first object only, so this event is recorded again. That
    // makes four lines: two events, the property and this one.
    again.LogEvent("next_run", {});
    const auto lines = ReadLines(dir_ + "/analytics.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["kind"], "event");
    EXPECT_EQ(lines[0]["name"], "level_win_001");
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["params"].dump(), R"({"ad_source":"House Direct","value":0.0125,"n":3})");
    EXPECT_EQ(lines[2]["kind"], "user_property");
    EXPECT_EQ(lines[2]["value"], "20001");
    EXPECT_EQ(lines[3]["name"], "next_run");
    // The time changes from run to run, so only its length is checked against a sample: 24
    // characters, with milliseconds and a closing Z.
    EXPECT_EQ(lines[0]["time"].get<std::string>().size(), std::string("2026-12-30T08:15:02.125Z").size());
}

TEST_F(HouseAdsTest, IdentifiersStayTheSameFromRunToRun) {
    std::string first, instance;
    {
        platform::LocalAttributionSdk attribution(dir_);
        first = attribution.GetDeviceId();
        attribution.SendEvent("event_video_reward_clicked", {{"clicked_video", "clicked_video"}});
        platform::LocalAnalyticsSdk analytics(dir_);
        analytics.GetAnalyticsInstanceIdAsync(
            [&](std::optional<std::string> id) { instance = id.value_or(""); });
        // The instance id comes through a callback, so a frame must pass while the analytics
        // object still exists.
        Tick();
    }
    EXPECT_EQ(first.size(), 32u);
    // A new object on the same folder must give the same id, so the id is kept there and not made
    // anew for each object.
    EXPECT_EQ(platform::LocalAttributionSdk(dir_).GetDeviceId(), first);
    EXPECT_EQ(instance.size(), 32u);
    EXPECT_NE(instance, first);
    const auto lines = ReadLines(dir_ + "/attribution.jsonl");
    // Only the sent event writes a line; asking for the device id adds none.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["values"]["clicked_video"], "clicked_video");
}

}  // namespace
