#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The moment an HTTP date names, in any of the forms servers send (IMF-fixdate, the obsolete
// RFC 850 and asctime forms, a numeric zone); none for text that is no date.
std::optional<std::chrono::system_clock::time_point> ParseHttpDate(const std::string& text);

}  // namespace engine
