#include "app/server/PromotionRoute.h"

#include <httplib.h>

#include <filesystem>

#include "app/server/SafePath.h"
#include "app/server/ServerLimits.h"
#include "app/server/ServerReply.h"

namespace server {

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

void PromotionRoute::Register(httplib::Server& http, const std::string& root) {
    const std::string folder = root + "/promotion";
    http.Get("/api/cross_promotion", [folder](const httplib::Request& req, httplib::Response& res) {
        for (const auto& [name, value] : req.params)
            if (name.size() > ServerLimits::kMaxFieldName || value.size() > ServerLimits::kMaxQueryValue)
                return ReplyError(res, 400, "query too long");
        ReplyJsonObjectFile(res, folder + "/feed.json", ServerLimits::kMaxFeedBytes, "promotion feed");
    });
    http.Get(R"(/promotion/(.+))", [folder](const httplib::Request& req, httplib::Response& res) {
        const std::optional<std::string> file = ResolveUnder(folder, req.matches[1].str());
        if (!file) return ReplyError(res, 404, "no such creative");
        std::string bytes;
        if (!ReadOrReply(res, *file, ServerLimits::kMaxCreativeBytes, "creative", bytes)) return;
        res.set_content(std::move(bytes), ContentTypeOf(*file));
    });
}

}  // namespace server
