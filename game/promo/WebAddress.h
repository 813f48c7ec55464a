#pragma once

#include <string>

namespace game {

// Only http and https addresses from the feed are fetched or opened.
inline bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace game
