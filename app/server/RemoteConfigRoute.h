#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/server/HttpMessage.h"
#include "app/server/JsonFileCache.h"

namespace server {

// GET /remote-config: the maker's DIR/remote-config.json as it is now. Only a flat object of text,
// number and true/false values is handed out (what the game takes); a version that is not is
// refused with a log line naming the key, and the last good one is answered meanwhile.
class RemoteConfigRoute {
public:
    explicit RemoteConfigRoute(const std::string& root);
    void Handle(HttpExchange& exchange);
    // Why the document cannot be a configuration, or empty when it can.
    static std::optional<std::string> Check(const nlohmann::json& document);

private:
    JsonFileCache file_;
};

}  // namespace server
