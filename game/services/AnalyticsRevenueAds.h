#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/services/AdFormat.h"
#include "platform/sdk/api/IAnalyticsSdk.h"
#include "game/services/ImpressionData.h"

namespace game {

// Ad revenue reporting: every paid impression goes out at once as an analytics event, as an
// accumulated event once a format's revenue reaches the remote threshold or its day window has
// passed, and as a form post to the maker's revenue server.
class AnalyticsRevenueAds {
public:
    static void Init();
    static void SendEvent(const ImpressionData& data, AdFormat type);
    static void GetAnalyticsInstanceId(std::function<void(std::optional<std::string>)> done);

    // Whether `maxDays` whole days have passed since the midnight before `stringTimeCheck`.
    static bool CheckConditionDay(const std::string& stringTimeCheck, int maxDays);

    static float GetRevenueCache(AdFormat type);
    static void SetRevenueCache(AdFormat type, float rev);
    static std::string GetTimeLogin(AdFormat type);
    static void SetTimeLogin(AdFormat type, const std::string& time);

    // Back to a fresh start (tests).
    static void Reset();

    static inline std::string AppsflyerID;
    static inline std::string FirebaseID;

private:
    static void SendEventRealtime(const ImpressionData& data, AdFormat type);
    static void SendEventThreshold(const ImpressionData& data, AdFormat type);
    static void SendEventServer(const ImpressionData& data, AdFormat type);
    static std::vector<AnalyticsParameter> Parameters(const ImpressionData& data, double value);
    static void Log(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
};

}  // namespace game
