#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace game {

enum class AnalyticsDependencyStatus { Available = 0, UnavailableMissing = 1, UnavailableOther = 2 };

// One event parameter: text, whole number or decimal.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

// The analytics SDK as the game uses it. Asynchronous answers arrive on the main thread.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> done) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeoutDuration(double seconds) = 0;
    // Parameters keep their order.
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    // Empty when the identifier cannot be had.
    virtual void GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace game
