#include "app/server/ServerReply.h"

#include <httplib.h>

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

}  // namespace server
