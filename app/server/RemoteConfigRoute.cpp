/*
 * Answers the remote configuration from a JsonFileCache that keeps the last good version when a
 * new one is refused. Check is the cache's test for each new version.
 */
#include "app/server/RemoteConfigRoute.h"

#include "app/server/ServerLimits.h"

namespace server {

RemoteConfigRoute::RemoteConfigRoute(const std::string& root)
    : file_(root, "remote-config.json", ServerLimits::kMaxRemoteConfigBytes, "remote configuration", &Check,
            true) {}

// Accepts a flat object, even an empty one. Null, arrays and nested objects are refused, and the
// first such key is named in the reason.
std::optional<std::string> RemoteConfigRoute::Check(const nlohmann::json& document) {
    if (!document.is_object()) return "it is not a JSON object";
    for (const auto& [key, value] : document.items())
        if (!value.is_string() && !value.is_number() && !value.is_boolean())
            return "the value of \"" + key + "\" is not text, a number or true/false";
    return std::nullopt;
}

void RemoteConfigRoute::Handle(HttpExchange& exchange) {
    exchange.Reply(file_.Answer());
}

}  // namespace server
