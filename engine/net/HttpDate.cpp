/*
 * Converts an HTTP date string to a system clock time using libcurl's parser; its -1 becomes no
 * value.
 */
#include "engine/net/HttpDate.h"

#include <curl/curl.h>

namespace engine {

std::optional<std::chrono::system_clock::time_point> ParseHttpDate(const std::string& text) {
    const time_t at = curl_getdate(text.c_str(), nullptr);
    if (at == -1) return std::nullopt;
    return std::chrono::system_clock::from_time_t(at);
}

}  // namespace engine
