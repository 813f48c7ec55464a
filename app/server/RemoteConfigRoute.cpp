#include "app/server/RemoteConfigRoute.h"

#include <httplib.h>

#include "app/server/ServerLimits.h"
#include "app/server/ServerReply.h"

namespace server {

void RemoteConfigRoute::Register(httplib::Server& http, const std::string& root) {
    const std::string path = root + "/remote-config.json";
    http.Get("/remote-config", [path](const httplib::Request&, httplib::Response& res) {
        ReplyJsonObjectFile(res, path, ServerLimits::kMaxRemoteConfigBytes, "remote configuration");
    });
}

}  // namespace server
