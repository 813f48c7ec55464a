/*
 * Picks the folder for saves and the path of the settings file, trying the override first, then
 * the matching XDG variable, then the user's home. An override comes back exactly as given, even
 * when it is relative, while paths from the environment must be absolute. An empty result means no
 * home was found, and App::Boot refuses to start on it.
 */
#include "app/AppPaths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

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

// HOME, else the password database's entry for this user; empty when neither names a folder (a
// shared temporary folder would let another user plant links where the save goes).
std::string Home() {
    std::string h = AbsoluteEnv("HOME");
    if (!h.empty()) return h;
    // The strings of the entry live in this buffer, so the folder is copied into the returned
    // string before the buffer goes.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    // A user without an entry also gives 0, with found left null, so both are tested.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
        return found->pw_dir;
    return {};
}
}  // namespace

std::string AppPaths::DataDir(const std::string& override_) {
    if (!override_.empty()) return override_;
    std::string base = AbsoluteEnv("XDG_DATA_HOME");
    if (base.empty()) {
        const std::string home = Home();
        if (home.empty()) return {};
        base = home + "/.local/share";
    }
    return base + "/morphlet";
}

std::string AppPaths::ConfigPath(const std::string& override_) {
    if (!override_.empty()) return override_;
    std::string base = AbsoluteEnv("XDG_CONFIG_HOME");
    if (base.empty()) {
        const std::string home = Home();
        if (home.empty()) return {};
        base = home + "/.config";
    }
    return base + "/morphlet/config.json";
}

bool AppPaths::EnsureDir(const std::string& dir) {
    // With an error code the call does not throw, and a folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        engine::Debug::LogError(fmt::format("cannot create folder {}: {}", dir, ec.message()));
        return false;
    }
    return true;
}

}  // namespace app
