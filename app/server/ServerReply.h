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

// Reads the file, or answers 404 (absent) or 500 (too large or unreadable) naming `what`.
bool ReadOrReply(httplib::Response& res, const std::string& path, size_t maxBytes, const std::string& what,
                 std::string& out);
// Answers the file when it holds a JSON object; a file that does not is not handed out.
void ReplyJsonObjectFile(httplib::Response& res, const std::string& path, size_t maxBytes,
                         const std::string& what);

}  // namespace server
