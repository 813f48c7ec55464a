/*
 * Reports the revenue of ad impressions along three separate paths. SendEvent passes each
 * impression to an immediate analytics event, to a running total per ad format, and to a form post
 * to the revenue server. The total and the time of its last report live in PlayerPrefs and so
 * carry over between runs. Init should come before the first impression, because it fetches the
 * two ids that the server post carries.
 */
#include "game/services/AnalyticsRevenueAds.h"

#include <fmt/format.h>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "engine/core/FirstTime.h"
#include "engine/net/WebRequests.h"
#include "engine/store/PlayerPrefs.h"
#include "game/flow/LocalDateTime.h"
#include "game/services/BriskoRemoteConfig.h"
#include "platform/sdk/api/IAttributionSdk.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

using engine::Debug;
using engine::PlayerPrefs;

namespace {

constexpr const char* kRevenuePath = "/api/firebase_analystic";
// One post may not hold the frame loop's web step for long; there is no retry.
constexpr long kPostTimeoutMs = 10000;

const char* FormatName(AdFormat type) {
    switch (type) {
        case AdFormat::interstitial:
            return "interstitial";
        case AdFormat::video_rewarded:
            return "video_rewarded";
        case AdFormat::banner:
            return "banner";
    }
    return "interstitial";
}

// The result names a stored value, as in "revenueAdbanner". Changing the prefix or a format name
// would leave the total saved on players' devices unread and start again from 0.
std::string RevenueKey(AdFormat type) {
    return std::string("revenueAd") + FormatName(type);
}

std::string TimeKey(AdFormat type) {
    return std::string("time_login_check_rev") + FormatName(type);
}

}  // namespace

void AnalyticsRevenueAds::Init() {
    if (IAttributionSdk* attribution = PlatformSdks::Attribution())
        AppsflyerID = attribution->GetDeviceId();
    else
        Debug::LogWarning("AnalyticsRevenueAds: no attribution SDK; revenue posts carry no device id");
    // The id may arrive after Init has returned, or not at all. Until it does, FirebaseID is empty
    // and the server posts carry an empty firebase_id.
    GetAnalyticsInstanceId([](std::optional<std::string> id) {
        if (id) FirebaseID = *id;
    });
}

void AnalyticsRevenueAds::Reset() {
    AppsflyerID.clear();
    FirebaseID.clear();
}

void AnalyticsRevenueAds::GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> done) {
    IAnalyticsSdk* sdk = PlatformSdks::Analytics();
    if (!sdk) {
        done(std::nullopt);
        return;
    }
    sdk->GetAnalyticsInstanceIdAsync(std::move(done));
}

// The three paths do not depend on each other: an early return in one leaves the others running.
// The type matters to the threshold path alone; the other two take the format text from the data.
void AnalyticsRevenueAds::SendEvent(const ImpressionData& data, AdFormat type) {
    SendEventRealtime(data, type);
    SendEventThreshold(data, type);
    SendEventServer(data, type);
}

std::vector<AnalyticsParameter> AnalyticsRevenueAds::Parameters(const ImpressionData& data, double value) {
    return {{"ad_platform", std::string("applovin")},
            {"ad_source", data.NetworkName},
            {"ad_unit_name", data.AdUnitIdentifier},
            {"currency", std::string("USD")},
            {"value", value},
            {"placement", data.Placement},
            {"country_code", data.CountryCode},
            {"ad_format", data.AdFormat}};
}

// Straight to the SDK: revenue does not wait for the platform's started check.
void AnalyticsRevenueAds::Log(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    if (IAnalyticsSdk* sdk = PlatformSdks::Analytics())
        sdk->LogEvent(name, parameters);
    else
        Debug::LogWarning(fmt::format("AnalyticsRevenueAds: no analytics SDK; {} is dropped", name));
}

void AnalyticsRevenueAds::SendEventRealtime(const ImpressionData& data, AdFormat) {
    Log("ad_impression_brisko", Parameters(data, data.Revenue));
}

// Adds the impression to the format's saved total and reports that total when it is large enough
// or old enough. With the default minimum of 0.1, a saved 0.07 plus 0.02 gives 0.09, which is
// stored; a further 0.04 gives 0.13, which is sent, and the total returns to 0. Age is checked
// only here, so a passed day window takes effect at the next impression of that format.
void AnalyticsRevenueAds::SendEventThreshold(const ImpressionData& data, AdFormat type) {
    const float cache = GetRevenueCache(type);
    const double revenue = data.Revenue;
    const std::string last = GetTimeLogin(type);
    const bool dayReached =
        CheckConditionDay(last, BriskoRemoteConfig::GetIntConfig("config_max_day_send_revenue", 1));
    const float minimum = BriskoRemoteConfig::GetFloatConfig("min_value_revenue", 0.1f);
    const double sum = double(cache) + revenue;
    if (!dayReached && sum < double(minimum)) {
        SetRevenueCache(type, float(sum));
        return;
    }
    // The value covers all impressions since the last report, but the source, unit and placement
    // are those of the impression that set it off.
    Log("ad_impression_threshold", Parameters(data, sum));
    // Total and time are renewed together, so the next day window is counted from this report.
    SetRevenueCache(type, 0.f);
    SetTimeLogin(type, LocalDateTime::Now().ToString());
}

// Counting from midnight makes the window follow calendar days and not spans of 24 hours. A time
// stored on Monday at 23:00 with maxDays 1 gives true from Tuesday 00:00, one hour later. With
// maxDays 0 a time stored earlier the same day already counts as reached.
bool AnalyticsRevenueAds::CheckConditionDay(const std::string& stringTimeCheck, int maxDays) {
    if (stringTimeCheck.empty()) return false;
    const std::optional<LocalDateTime> then = LocalDateTime::Parse(stringTimeCheck);
    // An unreadable time counts as expired. The threshold path then sends and stores a fresh time,
    // so a damaged value repairs itself after one report.
    if (!then) return true;
    const int64_t seconds = LocalDateTime::Now().CalendarSeconds() - then->Midnight().CalendarSeconds();
    return double(seconds) / 86400.0 >= double(maxDays);
}

void AnalyticsRevenueAds::SendEventServer(const ImpressionData& data, AdFormat) {
    std::string base = engine::Settings::GetString("servers.revenue");
    if (base.empty()) {
        if (engine::FirstTime([] {}))
            Debug::LogWarning("SendAnalystic ex: no revenue server in the settings (servers.revenue)");
        return;
    }
    // kRevenuePath begins with its own slash, so a base ending in one or more of them would
    // otherwise give a doubled slash in the address.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    engine::WebRequests* web = engine::WebRequests::Instance();
    if (!web) {
        Debug::LogWarning("SendAnalystic ex: web requests are not available");
        return;
    }
    const std::vector<std::pair<std::string, std::string>> fields = {
        {"platform", "0"},
        {"packagename", engine::Settings::GetString("app.package_id")},
        {"ad_platform", "applovin"},
        {"ad_source", data.NetworkName},
        {"ad_unit_name", data.AdUnitIdentifier},
        {"ad_format", data.AdFormat},
        {"currency", "USD"},
        {"value", fmt::format("{}", data.Revenue)},
        {"appsflyer_id", AppsflyerID},
        {"firebase_id", FirebaseID},
    };
    engine::WebOptions options;
    options.timeoutMs = kPostTimeoutMs;
    options.maxBytes = 64 * 1024;  // the answer is ignored
    // The callback captures nothing, so it does not matter whether the impression data still
    // exists when the answer comes. The outcome is logged and changes no state.
    web->PostForm(
        base + kRevenuePath, fields,
        [](const engine::WebResponse& response) {
            if (response.ok)
                Debug::Log("SendAnalystic Done");
            else
                Debug::LogWarning("SendAnalystic ex" + response.error);
        },
        options);
}

float AnalyticsRevenueAds::GetRevenueCache(AdFormat type) {
    return PlayerPrefs::GetFloat(RevenueKey(type), 0.f);
}

void AnalyticsRevenueAds::SetRevenueCache(AdFormat type, float rev) {
    PlayerPrefs::SetFloat(RevenueKey(type), rev);
}

std::string AnalyticsRevenueAds::GetTimeLogin(AdFormat type) {
    // With no stored time the answer is the present moment, and it is not written back.
    // CheckConditionDay then sees a time from today, so with a window of one day or more a format
    // without a stored time reports by amount alone.
    return PlayerPrefs::GetString(TimeKey(type), LocalDateTime::Now().ToString());
}

void AnalyticsRevenueAds::SetTimeLogin(AdFormat type, const std::string& time) {
    PlayerPrefs::SetString(TimeKey(type), time);
}

}  // namespace game
