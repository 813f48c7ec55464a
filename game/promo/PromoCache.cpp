/*
 * Decides where a promoted game's creative lives on disk and remembers, in PlayerPrefs, which
 * version was stored or refused. A path is built in steps: the feed's text is reduced to safe
 * characters, a hash is added, and PathIn joins the result to the root and checks it. File reading
 * and writing are left to the callers.
 */
#include "game/promo/PromoCache.h"

#include <cstdint>
#include <filesystem>

#include <fmt/format.h>

#include "engine/net/Application.h"
#include "engine/store/PlayerPrefs.h"

namespace game {
namespace fs = std::filesystem;

std::string PromoCache::Root() {
    const std::string& data = engine::Application::persistentDataPath;
    if (data.empty()) return {};
    return (fs::path(data) / "AppPromotion").string();
}

// Replaces byte by byte, so a two-byte UTF-8 letter becomes two underscores. The result is never
// empty, and ".." turns into "_.".
std::string PromoCache::SafeName(std::string_view raw, size_t maxLength) {
    std::string name;
    for (char c : raw) {
        if (name.size() >= maxLength) break;
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-';
        name.push_back(safe ? c : '_');
    }
    if (name.empty()) return std::string(1, '_');
    // No hidden files, and neither "." nor "..".
    if (name.front() == '.') name.front() = '_';
    return name;
}

std::string PromoCache::EntryName(std::string_view readable, std::string_view identity) {
    // FNV-1a, 64 bit: the feed names its own entries, so only accidents need keeping apart.
    uint64_t h = 14695981039346656037ull;
    for (char c : identity) {
        h ^= uint8_t(c);
        h *= 1099511628211ull;
    }
    // Always 17 characters, a dash and 16 digits, which leaves 79 of the 96 for the readable part.
    const std::string hash = fmt::format("-{:016x}", h);
    return SafeName(readable, kMaxNameLength - hash.size()) + hash;
}

// Compares whole path components, not text, so a folder "cache2" is not taken to be inside
// "cache".
bool PromoCache::IsInside(const std::string& path, const std::string& root) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return false;
    // The folders are resolved, the file's own name is not: a link planted there is the reader's
    // and writer's to refuse, not a reason to lose the entry's place.
    const fs::path given(path);
    const fs::path full = fs::weakly_canonical(given.parent_path(), ec) / given.filename();
    if (ec || given.filename().empty() || given.filename() == "." || given.filename() == "..") return false;
    auto b = base.begin(), f = full.begin();
    for (; b != base.end(); ++b, ++f)
        if (f == full.end() || *b != *f) return false;
    return f != full.end();  // strictly below the root
}

std::optional<std::string> PromoCache::PathIn(const char* folder, const std::string& name) {
    const std::string root = Root();
    if (root.empty()) return std::nullopt;
    const std::string path = (fs::path(root) / folder / name).string();
    if (!IsInside(path, root)) return std::nullopt;
    return path;
}

// The zero byte keeps package and id apart in the hash: package "a1" with id 2 and package "a"
// with id 12 both read "a12", yet get different files.
std::optional<std::string> PromoCache::ImagePath(const PromotionConfig& config) {
    const std::string id = std::to_string(config.Id);
    return PathIn("Image", EntryName(config.PackageName + id, config.PackageName + '\0' + id));
}

// Leaves the id out, so entries of one package share a single video file. The extension comes on
// top of the name limit, for up to 100 characters.
std::optional<std::string> PromoCache::VideoPath(const PromotionConfig& config) {
    return PathIn("Video", EntryName(config.PackageName, config.PackageName) + ".mp4");
}

// Reads 0 when nothing was stored, the same value as an entry without a "Version".
int PromoCache::StoredVersion(const std::string& package) {
    return engine::PlayerPrefs::GetInt(kVersionKeyPrefix + package, 0);
}

void PromoCache::StoreVersion(const std::string& package, int version) {
    engine::PlayerPrefs::SetInt(kVersionKeyPrefix + package, version);
}

bool PromoCache::IsRefused(const std::string& package, int version) {
    const std::string key = kRefusedKeyPrefix + package;
    // HasKey is needed because the default of 0 would otherwise make version 0 look refused for a
    // package that never was.
    return engine::PlayerPrefs::HasKey(key) && engine::PlayerPrefs::GetInt(key, 0) == version;
}

// Holds one version per package; a later refusal overwrites the earlier one.
void PromoCache::StoreRefused(const std::string& package, int version) {
    engine::PlayerPrefs::SetInt(kRefusedKeyPrefix + package, version);
}

}  // namespace game
