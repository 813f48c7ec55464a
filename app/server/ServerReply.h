#pragma once

#include <string>

namespace httplib {
struct Response;
}

namespace server {

// A JSON error answer, {"error": why}.
void ReplyError(httplib::Response& res, int status, const std::string& why);

// The whole file, when it is a regular file no larger than `maxBytes`.
enum class FileRead { Ok, Missing, TooLarge, Unreadable };
FileRead ReadSmallFile(const std::string& path, size_t maxBytes, std::string& out);

}  // namespace server
