#include "app/server/PromotionRoute.h"

#include <httplib.h>

#include <cstdio>
#include <filesystem>

#include <nlohmann/json.hpp>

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
        std::string text;
        switch (ReadSmallFile(folder + "/feed.json", ServerLimits::kMaxFeedBytes, text)) {
            case FileRead::Ok:
                break;
            case FileRead::Missing:
                return ReplyError(res, 404, "no promotion feed on this server");
            case FileRead::TooLarge:
            case FileRead::Unreadable:
                std::fprintf(stderr, "morphlet-server: %s/feed.json is unreadable or too large\n",
                             folder.c_str());
                return ReplyError(res, 500, "the promotion feed cannot be read");
        }
        const auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) {
            std::fprintf(stderr, "morphlet-server: %s/feed.json is not a JSON object\n", folder.c_str());
            return ReplyError(res, 500, "the promotion feed is malformed");
        }
        res.set_content(text, "application/json");
    });
    http.Get(R"(/promotion/(.+))", [folder](const httplib::Request& req, httplib::Response& res) {
        const std::optional<std::string> file = ResolveUnder(folder, req.matches[1].str());
        if (!file) return ReplyError(res, 404, "no such creative");
        std::string bytes;
        switch (ReadSmallFile(*file, ServerLimits::kMaxCreativeBytes, bytes)) {
            case FileRead::Ok:
                break;
            case FileRead::Missing:
                return ReplyError(res, 404, "no such creative");
            case FileRead::TooLarge:
            case FileRead::Unreadable:
                return ReplyError(res, 500, "the creative cannot be read");
        }
        res.set_content(std::move(bytes), ContentTypeOf(*file));
    });
}

}  // namespace server
