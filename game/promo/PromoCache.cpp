#include "game/promo/PromoCache.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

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

std::string PromoCache::SafeName(std::string_view raw) {
    std::string name;
    for (char c : raw) {
        if (name.size() >= kMaxNameLength) break;
        const bool safe = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '.' || c == '_' || c == '-';
        name.push_back(safe ? c : '_');
    }
    if (name.empty()) return std::string(1, '_');
    // No hidden files, and neither "." nor "..".
    if (name.front() == '.') name.front() = '_';
    return name;
}

bool PromoCache::IsInside(const std::string& path, const std::string& root) {
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(root, ec);
    if (ec) return false;
    const fs::path full = fs::weakly_canonical(path, ec);
    if (ec) return false;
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

std::optional<std::string> PromoCache::ImagePath(const PromotionConfig& config) {
    return PathIn("Image", SafeName(config.PackageName + std::to_string(config.Id)));
}

std::optional<std::string> PromoCache::VideoPath(const PromotionConfig& config) {
    return PathIn("Video", SafeName(config.PackageName) + ".mp4");
}

bool PromoCache::ReadFile(const std::string& path, size_t maxBytes, std::string& bytes, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    if (size > maxBytes) {
        error = fmt::format("{} bytes is over the cap of {}", size, maxBytes);
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    bytes.assign(size_t(size), '\0');
    if (!in.read(bytes.data(), std::streamsize(size))) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool PromoCache::WriteFile(const std::string& path, std::string_view bytes, std::string& error) {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    const fs::path target(path);
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    const fs::path temp =
        target.parent_path() / fmt::format(".{}.{}-{}.part", target.filename().string(), getpid(), counter++);
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        if (!out) {
            fs::remove(temp, ec);
            error = "cannot write " + temp.string();
            return false;
        }
    }
    fs::rename(temp, target, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

int PromoCache::StoredVersion(const std::string& package) {
    return engine::PlayerPrefs::GetInt(kVersionKeyPrefix + package, 0);
}

void PromoCache::StoreVersion(const std::string& package, int version) {
    engine::PlayerPrefs::SetInt(kVersionKeyPrefix + package, version);
}

}  // namespace game
