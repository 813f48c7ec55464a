#pragma once

#include <string>

#include "platform/sdk/HouseAdCore.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/api/IAnalyticsSdk.h"

namespace platform {

// Analytics kept on the machine: every event and user property is one JSON line in analytics.jsonl
// of the data folder, {"kind", "name", "params" or "value", "time"}.
class LocalAnalyticsSdk : public game::IAnalyticsSdk {
public:
    explicit LocalAnalyticsSdk(const std::string& dataDir);
    ~LocalAnalyticsSdk() override;

    void CheckAndFixDependenciesAsync(std::function<void(game::AnalyticsDependencyStatus)> done) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetSessionTimeoutDuration(double seconds) override { sessionTimeout_ = seconds; }
    void LogEvent(const std::string& name, const std::vector<game::AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) override;

    const std::string& path() const { return file_.path(); }
    double sessionTimeout() const { return sessionTimeout_; }

private:
    std::string dataDir_;
    JsonLinesFile file_;
    bool enabled_ = true;
    double sessionTimeout_ = 1800.0;
    HouseAdCore timers_;  // only its deferred calls are used
};

}  // namespace platform
