#include "app/server/ServerReply.h"

#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace server {

void ReplyError(httplib::Response& res, int status, const std::string& why) {
    res.status = status;
    res.set_content(nlohmann::json{{"error", why}}.dump(), "application/json");
}

FileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return FileRead::Missing;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return FileRead::Unreadable;
    if (size > maxBytes) return FileRead::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileRead::Unreadable;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    if (out.size() > maxBytes) return FileRead::TooLarge;  // grew while read
    return FileRead::Ok;
}

bool ReadOrReply(httplib::Response& res, const std::string& path, size_t maxBytes, const std::string& what,
                 std::string& out) {
    switch (ReadSmallFile(path, maxBytes, out)) {
        case FileRead::Ok:
            return true;
        case FileRead::Missing:
            ReplyError(res, 404, "no " + what + " on this server");
            return false;
        case FileRead::TooLarge:
        case FileRead::Unreadable:
            break;
    }
    std::fprintf(stderr, "morphlet-server: %s is unreadable or too large\n", path.c_str());
    ReplyError(res, 500, "the " + what + " cannot be read");
    return false;
}

void ReplyJsonObjectFile(httplib::Response& res, const std::string& path, size_t maxBytes,
                         const std::string& what) {
    std::string text;
    if (!ReadOrReply(res, path, maxBytes, what, text)) return;
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        std::fprintf(stderr, "morphlet-server: %s is not a JSON object\n", path.c_str());
        return ReplyError(res, 500, "the " + what + " is malformed");
    }
    res.set_header("Cache-Control", "no-store");
    res.set_content(text, "application/json");
}

}  // namespace server
