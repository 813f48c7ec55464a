/*
 * Serves the promotion feed through a JsonFileCache and the creatives as open files. Both start
 * from the promotion folder under the root and open their files with OpenUnderRoot, the cache
 * doing so on its own. Creatives are neither cached nor read here: the open descriptor goes into
 * the reply.
 */
#include "app/server/PromotionRoute.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/server/RootFiles.h"
#include "app/server/ServerLimits.h"
#include "app/server/ServerReply.h"

namespace server {

namespace {
std::optional<std::string> IsObject(const nlohmann::json& document) {
    if (document.is_object()) return std::nullopt;
    return "it is not a JSON object";
}
}  // namespace

// folder_ is declared before feed_ and so is ready when feed_ copies it. The final false means a
// malformed feed answers 500 rather than an older version.
PromotionRoute::PromotionRoute(const std::string& root)
    : folder_(root + "/promotion"),
      feed_(folder_, "feed.json", ServerLimits::kMaxFeedBytes, "promotion feed", &IsObject, false) {}

// Case does not matter: a/B.JPG gives image/jpeg. Unknown or missing extensions fall back to plain
// bytes.
const char* PromotionRoute::ContentTypeOf(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (ext == ".png") return "image/png";
    if (ext == ".jpg" || ext == ".jpeg") return "image/jpeg";
    if (ext == ".gif") return "image/gif";
    if (ext == ".webp") return "image/webp";
    if (ext == ".mp4") return "video/mp4";
    if (ext == ".json") return "application/json";
    return "application/octet-stream";
}

void PromotionRoute::HandleFeed(HttpExchange& exchange) {
    // The arguments do not affect the answer; they are only held to a length limit, and the first
    // one over it ends the request with 400.
    for (const auto& [name, value] : exchange.request().query)
        if (name.size() > ServerLimits::kMaxFieldName || value.size() > ServerLimits::kMaxQueryValue)
            return exchange.Reply(ErrorReply(400, "query too long"));
    exchange.Reply(feed_.Answer());
}

void PromotionRoute::HandleCreative(HttpExchange& exchange, const std::string& relative) {
    RootFile file;
    switch (OpenUnderRoot(folder_, relative, ServerLimits::kMaxCreativeBytes, file)) {
        case RootFileOpen::Ok: {
            // Sent by the kernel from the open file: no copy held in memory, and a file replaced
            // meanwhile does not change what this answer sends.
            HttpReply reply;
            reply.contentType = ContentTypeOf(relative);
            // From here the descriptor belongs to the reply, so this function must not close it.
            reply.fileFd = file.fd;
            reply.fileSize = file.size;
            return exchange.Reply(std::move(reply));
        }
        case RootFileOpen::Missing:
        // A refused file looks the same to the client as a missing one.
        case RootFileOpen::Refused:
            return exchange.Reply(ErrorReply(404, "no such creative"));
        case RootFileOpen::TooLarge:
        case RootFileOpen::Unreadable:
            std::fprintf(stderr, "morphlet-server: %s/%s is unreadable or too large\n", folder_.c_str(),
                         relative.c_str());
            return exchange.Reply(ErrorReply(500, "the creative cannot be read"));
    }
}

}  // namespace server
