/*
 * Checks how ad impressions become analytics events. Each impression passed to SendEvent is
 * reported by itself, and its revenue joins a running sum per ad format in the player preferences.
 * A second event carries that sum once it is large enough or the day window has passed; the sum
 * then returns to zero and the time of the report is stored. The tests feed in impressions, or
 * preset the stored values, and read back the recorded events and preferences.
 */
#include <string>
#include <vector>

#include "AdsSdkDoubles.h"
#include "GameTestSupport.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/LocalDateTime.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/BriskoRemoteConfig.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game_test {
namespace {

using game::AdFormat;
using game::AnalyticsRevenueAds;
using game::LocalDateTime;

// Revenue reporting on an analytics double, with the remote switches in a table and the clock
// pinned; posts go nowhere (no server setting), the service tests cover them.
class RevenueReportingTest : public GameTest {
protected:
    // The order matters: the registry is cleared before the analytics double goes in, and the
    // remote table is set before the config initialises from it. Reset drops static state that an
    // earlier test may have left.
    void SetUp() override {
        GameTest::SetUp();
        game::PlatformSdks::Clear();
        AnalyticsRevenueAds::Reset();
        game::PlatformSdks::SetAnalytics(&analytics);
        game::BriskoRemoteConfig::SetSdk(&remote);
        game::BriskoRemoteConfig::RemoteConfigFirebaseInit();
        LocalDateTime::SetClock([this] { return now; });
    }
    // The analytics double is a member of the fixture, so the registry is cleared before the
    // fixture goes away.
    void TearDown() override {
        game::PlatformSdks::Clear();
        AnalyticsRevenueAds::Reset();
        GameTest::TearDown();
    }

    // format is only the text inside the data. The sum an impression joins is chosen by the
    // AdFormat given to SendEvent, so "video_reward" here goes with video_rewarded there.
    static game::ImpressionData Impression(double revenue, const char* format = "interstitial") {
        return {"DE", "House Direct", "00000000000000a1", "end_game_win", revenue, format};
    }
    // Index 4 is "value" in the fixed parameter order. An event of this name with fewer
    // parameters, or without a double there, makes this throw instead of returning a wrong number.
    std::vector<double> Values(const char* name) const {
        std::vector<double> out;
        for (const auto& e : analytics.events)
            if (e.name == name) out.push_back(std::get<double>(e.parameters.at(4).value));
        return out;
    }

    RecordingAnalyticsSdk analytics;
    RemoteTable remote;
    // The clock reads this member at each call, so a test that changes it moves the time.
    LocalDateTime now{2026, 3, 10, 14, 30, 0};
};

TEST_F(RevenueReportingTest, FourSmallImpressionsReportOnceTheSumReachesTheThreshold) {
    // The sums run 0.03, 0.06, 0.09 and 0.12, so only the fourth passes 0.1. No date is stored
    // yet, so the day window can't trigger a report earlier.
    for (int i = 0; i < 4; ++i)
        AnalyticsRevenueAds::SendEvent(Impression(0.03), AdFormat::interstitial);
    EXPECT_EQ(Values("ad_impression_brisko"), (std::vector<double>{0.03, 0.03, 0.03, 0.03}));
    const std::vector<double> threshold = Values("ad_impression_threshold");
    ASSERT_EQ(threshold.size(), 1u);
    // The sum is kept in single precision between impressions, so it is compared with a tolerance.
    EXPECT_NEAR(threshold[0], 0.12, 1e-6);
    EXPECT_EQ(analytics.events.back().name, "ad_impression_threshold");  // on the fourth
    EXPECT_FLOAT_EQ(AnalyticsRevenueAds::GetRevenueCache(AdFormat::interstitial), 0.f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("time_login_check_revinterstitial", ""), "2026-03-10T14:30:00");

    // The eight parameters, in order, on both events.
    std::vector<std::string> names;
    for (const auto& p : analytics.events.back().parameters)
        names.push_back(p.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency",
                                               "value", "placement", "country_code", "ad_format"}));
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters[0].value), "applovin");
    EXPECT_EQ(std::get<std::string>(analytics.events.back().parameters[3].value), "USD");
}

TEST_F(RevenueReportingTest, EachFormatAccumulatesOnItsOwn) {
    // One impression of each format would make 0.12 in a shared sum and report; kept apart, each
    // stays at 0.06.
    AnalyticsRevenueAds::SendEvent(Impression(0.06), AdFormat::interstitial);
    AnalyticsRevenueAds::SendEvent(Impression(0.06, "video_reward"), AdFormat::video_rewarded);
    EXPECT_TRUE(Values("ad_impression_threshold").empty());
    // The default of -1 tells a missing key from a stored 0, which matters after a report has
    // reset the sum.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("revenueAdinterstitial", -1.f), 0.06f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("revenueAdvideo_rewarded", -1.f), 0.06f);
    AnalyticsRevenueAds::SendEvent(Impression(0.06, "video_reward"), AdFormat::video_rewarded);
    ASSERT_EQ(Values("ad_impression_threshold").size(), 1u);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("revenueAdvideo_rewarded", -1.f), 0.f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("revenueAdinterstitial", -1.f), 0.06f);
}

TEST_F(RevenueReportingTest, ThresholdCases) {
    // reported lists the values of the threshold events in order, and cacheAfter is the sum left
    // over at the end.
    struct Row {
        const char* name;
        const char* maxDays;  // remote value, nullptr: absent
        std::vector<double> impressions;
        std::vector<double> reported;
        float cacheAfter;
    };
    // With a window of 0 the second report is 0.02 and not 0.03, as the first one emptied the sum.
    // In the third case the expected cache repeats the arithmetic: 0.05f widened to double, plus
    // 0.05, rounded back to float. That is the float nearest to 0.1, and it must not report yet.
    const Row rows[] = {
        {"a day window of 0 reports every impression", "0", {0.01, 0.02}, {0.01, 0.02}, 0.f},
        {"one impression over the threshold", nullptr, {0.25}, {0.25}, 0.f},
        {"two of 0.05 stay below 0.1 in single precision",
         nullptr,
         {0.05, 0.05},
         {},
         float(double(0.05f) + 0.05)},
        {"an unreadable day window counts as one day", "soon", {0.05}, {}, 0.05f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Sum, report date, events and remote values all outlast a case, so each one starts by
        // clearing them.
        engine::PlayerPrefs::DeleteAll();
        analytics.events.clear();
        remote.values.clear();
        if (row.maxDays) remote.values["config_max_day_send_revenue"] = row.maxDays;
        for (double r : row.impressions)
            AnalyticsRevenueAds::SendEvent(Impression(r), AdFormat::interstitial);
        EXPECT_EQ(Values("ad_impression_threshold"), row.reported);
        EXPECT_EQ(AnalyticsRevenueAds::GetRevenueCache(AdFormat::interstitial), row.cacheAfter);
    }
}

TEST_F(RevenueReportingTest, TheDayWindowCountsFromTheMidnightBeforeTheLastReport) {
    struct Row {
        const char* name;
        std::string stored;
        int maxDays;
        bool reached;
    };
    // The stored date is cut to its midnight before the days are added. 9 March 23:59 plus one day
    // gives 10 March 00:00, which has passed at 14:30 although less than 15 hours went by. 8 March
    // plus three days gives 11 March, still ahead. Empty text means not reached, while unreadable
    // text means reached.
    const Row rows[] = {
        {"nothing stored", "", 1, false},
        {"yesterday evening, one day", "2026-03-09T23:59:00", 1, true},
        {"this morning, one day", "2026-03-10T00:00:01", 1, false},
        {"this morning, no window", "2026-03-10T08:00:00", 0, true},
        {"two days back, three days", "2026-03-08T10:00:00", 3, false},
        {"unreadable text", "last tuesday", 5, true},
        {"a later date than now", "2026-04-01T00:00:00", 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AnalyticsRevenueAds::CheckConditionDay(row.stored, row.maxDays), row.reached);
    }
}

TEST_F(RevenueReportingTest, AnUnreadableStoredDateReportsTheNextImpressionAtOnce) {
    // 0.002 + 0.001 = 0.003 is far below the threshold, so only the unreadable date can cause the
    // report. The report then writes a readable date over it, so this doesn't repeat with the next
    // impression.
    engine::PlayerPrefs::SetFloat("revenueAdbanner", 0.002f);
    engine::PlayerPrefs::SetString("time_login_check_revbanner", "garbage");
    AnalyticsRevenueAds::SendEvent(Impression(0.001, "banner"), AdFormat::banner);
    const std::vector<double> threshold = Values("ad_impression_threshold");
    ASSERT_EQ(threshold.size(), 1u);
    EXPECT_NEAR(threshold[0], 0.003, 1e-7);
    EXPECT_EQ(engine::PlayerPrefs::GetString("time_login_check_revbanner", ""), "2026-03-10T14:30:00");
}

TEST_F(RevenueReportingTest, InitTakesBothDeviceIdentifiers) {
    FakeAttributionSdk attribution;
    // Registered before Init, which takes one identifier from this double and the other from the
    // analytics double set up by the fixture.
    game::PlatformSdks::SetAttribution(&attribution);
    AnalyticsRevenueAds::Init();
    EXPECT_EQ(AnalyticsRevenueAds::AppsflyerID, "device-1");
    EXPECT_EQ(AnalyticsRevenueAds::FirebaseID, "instance-1");
}

}  // namespace
}  // namespace game_test
