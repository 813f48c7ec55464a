/*
 * Maps a request's relative path to the full path of an existing regular file under a root. The
 * text is checked segment by segment before the disk is touched; then links are resolved and the
 * result is compared with the resolved root.
 */
#include "app/server/SafePath.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/server/ServerLimits.h"

namespace server {

namespace {
bool SafeSegment(std::string_view s) {
    if (s.empty() || s.front() == '.') return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}
}  // namespace

std::optional<std::string> ResolveUnder(const std::string& root, std::string_view relative) {
    namespace fs = std::filesystem;
    if (relative.empty() || relative.size() > ServerLimits::kMaxPathLength) return std::nullopt;
    size_t start = 0;
    // The <= lets a trailing slash be seen: for "a/" start becomes 2, equal to the size, and the
    // empty last segment is refused.
    while (start <= relative.size()) {
        size_t end = relative.find('/', start);
        if (end == std::string_view::npos) end = relative.size();
        if (!SafeSegment(relative.substr(start, end - start))) return std::nullopt;
        if (end == relative.size()) break;
        start = end + 1;
    }
    std::error_code ec;
    const fs::path base = fs::canonical(root, ec);
    if (ec) return std::nullopt;
    const fs::path file = fs::canonical(base / fs::path(std::string(relative)), ec);
    if (ec) return std::nullopt;
    // Compared by path component, not by character: with root /srv/maker, the file /srv/maker2/x
    // differs at the second name, though its text starts the same.
    const auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), file.begin(), file.end());
    if (rootEnd != base.end()) return std::nullopt;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    return file.string();
}

}  // namespace server
