/*
 * Checks what a paid interstitial sets off: events in the analytics double and one posted row per
 * impression in the maker server's database. PayInterstitial raises the mediation's revenue
 * callback, Count looks through the recorded events, and Rows waits for the posts before reading
 * the database. Settings and remote values are put in place before BuildRig, and Tick then lets
 * the platform start before any impression is paid.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/net/WebRequests.h"
#include "game/AdsFixture.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "support/MakerServer.h"
#include "support/RevenueRows.h"

namespace {

namespace fs = std::filesystem;
using game::FullScreenAdKind;

// Paid impressions from the mediation controller, reported to the analytics double and posted for
// real to the maker's server on a loopback port.
class RevenueOnlineTest : public game_test::AdsTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since engine_ is used below.
        AdsTest::SetUp();
        ASSERT_TRUE(maker_.running()) << maker_.error();
        web_ = engine_->AddModule<engine::WebRequests>();
        engine::Settings::Set("servers.revenue", maker_.Url());
        engine::Settings::Set("app.package_id", "com.example.morphlet");
        game::BriskoRemoteConfig::SetSdk(&remote);
    }
    void TearDown() override {
        // The failed-post test has already stopped the server, so Stop has to bear a second call.
        maker_.Stop();
        AdsTest::TearDown();
    }
    void PayInterstitial(double revenue) {
        mediation.Events(FullScreenAdKind::Interstitial)
            .revenuePaid("00000000000000a1", {"00000000000000a1", "House Direct", "end_game_win", revenue});
    }
    std::vector<std::map<std::string, std::string>> Rows() {
        // Posts finish in the background; reading the database earlier could miss rows. The
        // pending count tells a wait that ran out from a row that was not written.
        web_->PollUntilIdle(5000);
        EXPECT_EQ(web_->pendingCount(), 0u);
        return test_support::RevenueRows((maker_.root() / "revenue.db").string());
    }
    int Count(const char* name) const {
        int n = 0;
        for (const auto& e : analytics.events)
            n += e.name == name;
        return n;
    }

    test_support::MakerServer maker_;
    engine::WebRequests* web_ = nullptr;
    game_test::RemoteTable remote;
};

TEST_F(RevenueOnlineTest, FourInterstitialsOf3CentsAreFourRowsAndOneThresholdEvent) {
    BuildRig();
    Tick(3);  // the platform starts: identifiers known
    // Drops what start-up recorded, so the counts below cover the paid impressions alone.
    ClearRecords();
    for (int i = 0; i < 4; ++i) {
        PayInterstitial(0.03);
        // Three impressions add up to 0.09 and raise nothing; the fourth brings the sum to 0.12
        // and raises the event.
        EXPECT_EQ(Count("ad_impression_threshold"), i == 3 ? 1 : 0);
    }
    EXPECT_EQ(Count("ad_impression_brisko"), 4);
    // The last event carries the sum of the four, not the single 0.03; the tolerance allows for
    // rounding in the additions.
    EXPECT_NEAR(std::get<double>(analytics.events.back().parameters.at(4).value), 0.12, 1e-6);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) {
        EXPECT_EQ(row.at("platform"), "0");
        EXPECT_EQ(row.at("packagename"), "com.example.morphlet");
        EXPECT_EQ(row.at("ad_source"), "House Direct");
        EXPECT_EQ(row.at("ad_format"), "interstitial");
        EXPECT_DOUBLE_EQ(std::stod(row.at("value")), 0.03);
        EXPECT_EQ(row.at("appsflyer_id"), "device-1");
        EXPECT_EQ(row.at("firebase_id"), "instance-1");
    }
}

TEST_F(RevenueOnlineTest, WithADayWindowOfZeroEveryImpressionIsAThresholdEvent) {
    // With a window of 0, even 0.001 raises the event, far below the 0.09 that raised none in the
    // test above.
    remote.values["config_max_day_send_revenue"] = "0";
    BuildRig();
    Tick(3);
    ClearRecords();
    for (int i = 0; i < 3; ++i)
        PayInterstitial(0.001);
    EXPECT_EQ(Count("ad_impression_threshold"), 3);
    EXPECT_EQ(Rows().size(), 3u);
}

TEST_F(RevenueOnlineTest, AFailedPostIsLoggedAndDroppedWithoutRetry) {
    BuildRig();
    Tick(3);
    // Stopped after the rig is built, so the game still posts to an address that was valid at the
    // start.
    maker_.Stop();  // nothing listens any more
    engine::Debug::StartCapture();
    PayInterstitial(0.03);
    web_->PollUntilIdle(5000);
    const auto log = engine::Debug::StopCapture();
    bool failed = false;
    for (const auto& e : log)
        failed |= e.message.rfind("SendAnalystic ex", 0) == 0;
    EXPECT_TRUE(failed);
    // Nothing is left waiting, so the failed post was not queued again. The analytics event below
    // is still sent, independent of the post.
    EXPECT_EQ(web_->pendingCount(), 0u);
    EXPECT_EQ(Count("ad_impression_brisko"), 1);
}

}  // namespace
