/*
 * Builds the server's JSON replies; ErrorReply lets the library quote and escape the reason, while
 * JsonReply sends its text as given.
 */
#include "app/server/ServerReply.h"

#include <nlohmann/json.hpp>

namespace server {

HttpReply ErrorReply(int status, const std::string& why) {
    HttpReply reply;
    reply.status = status;
    reply.body = nlohmann::json{{"error", why}}.dump();
    return reply;
}

HttpReply JsonReply(std::string json) {
    HttpReply reply;
    reply.body = std::move(json);
    reply.headers.emplace_back("Cache-Control", "no-store");
    return reply;
}

}  // namespace server
