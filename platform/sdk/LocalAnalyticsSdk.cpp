/*
 * Writes analytics to a local file and answers the asynchronous queries through a timer. Events
 * and user properties each become one JSON object that is appended at once, unless collection is
 * switched off. The two queries go through timers_ with a zero delay instead of calling back
 * directly.
 */
#include "platform/sdk/LocalAnalyticsSdk.h"

namespace platform {

LocalAnalyticsSdk::LocalAnalyticsSdk(const std::string& dataDir)
    : dataDir_(dataDir), file_(dataDir + "/analytics.jsonl"), timers_(HouseAdOptions{}) {}

LocalAnalyticsSdk::~LocalAnalyticsSdk() = default;

void LocalAnalyticsSdk::CheckAndFixDependenciesAsync(
    std::function<void(game::AnalyticsDependencyStatus)> done) {
    if (!done) return;
    timers_.After(0.f, [done] { done(game::AnalyticsDependencyStatus::Available); });
}

void LocalAnalyticsSdk::LogEvent(const std::string& name,
                                 const std::vector<game::AnalyticsParameter>& parameters) {
    // While collection is disabled the event is dropped, not queued, so enabling it later does not
    // bring it back.
    if (!enabled_) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visit stores each value under its own JSON type: a parameter "level" holding the integer
    // 3 becomes "level":3, not "3". If two parameters share a name, the last one wins.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["kind"] = "event";
    line["name"] = name;
    line["params"] = std::move(params);
    line["time"] = JsonLinesFile::Now();
    file_.Append(line);
}

void LocalAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    if (!enabled_) return;
    nlohmann::ordered_json line;
    line["kind"] = "user_property";
    line["name"] = name;
    line["value"] = value;
    line["time"] = JsonLinesFile::Now();
    file_.Append(line);
}

void LocalAnalyticsSdk::GetAnalyticsInstanceIdAsync(std::function<void(std::optional<std::string>)> done) {
    if (!done) return;
    // The identifier is fetched now and captured by value, so the deferred callback needs nothing
    // from this object.
    std::string id = StoredIdentifier(dataDir_ + "/analytics_instance_id");
    timers_.After(0.f, [done, id] { done(id); });
}

}  // namespace platform
