#include "app/server/RemoteConfigRoute.h"

#include <httplib.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/server/ServerLimits.h"
#include "app/server/ServerReply.h"

namespace server {

void RemoteConfigRoute::Register(httplib::Server& http, const std::string& root) {
    const std::string path = root + "/remote-config.json";
    http.Get("/remote-config", [path](const httplib::Request&, httplib::Response& res) {
        std::string text;
        switch (ReadSmallFile(path, ServerLimits::kMaxRemoteConfigBytes, text)) {
            case FileRead::Ok:
                break;
            case FileRead::Missing:
                return ReplyError(res, 404, "no remote configuration on this server");
            case FileRead::TooLarge:
            case FileRead::Unreadable:
                std::fprintf(stderr, "morphlet-server: %s is unreadable or too large\n", path.c_str());
                return ReplyError(res, 500, "the remote configuration cannot be read");
        }
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            std::fprintf(stderr, "morphlet-server: %s is not a JSON object\n", path.c_str());
            return ReplyError(res, 500, "the remote configuration is malformed");
        }
        res.set_header("Cache-Control", "no-store");
        res.set_content(text, "application/json");
    });
}

}  // namespace server
