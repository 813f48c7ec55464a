#include "app/AppPaths.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Debug.h"

namespace app {
namespace {
std::string AbsoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return {};
    if (v[0] != '/') {
        engine::Debug::LogWarning(fmt::format("{} is not an absolute path; ignored", name));
        return {};
    }
    return v;
}

std::string Home() {
    std::string h = AbsoluteEnv("HOME");
    return h.empty() ? std::string("/tmp") : h;
}
}  // namespace

std::string AppPaths::DataDir(const std::string& override_) {
    if (!override_.empty()) return override_;
    std::string base = AbsoluteEnv("XDG_DATA_HOME");
    if (base.empty()) base = Home() + "/.local/share";
    return base + "/morphlet";
}

std::string AppPaths::ConfigPath(const std::string& override_) {
    if (!override_.empty()) return override_;
    std::string base = AbsoluteEnv("XDG_CONFIG_HOME");
    if (base.empty()) base = Home() + "/.config";
    return base + "/morphlet/config.json";
}

bool AppPaths::EnsureDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        engine::Debug::LogError(fmt::format("cannot create folder {}: {}", dir, ec.message()));
        return false;
    }
    return true;
}

}  // namespace app
