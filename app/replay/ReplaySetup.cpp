/*
 * Prepares what a replay recording needs around it: a hash naming the content it was made with, a
 * copy of the settings that may be written to disk, and the folder that holds session files. The
 * functions share no state and can be called on their own, but Folder returns an empty string on
 * failure, so its result must be checked before it goes to PruneSessions. Pruning belongs before
 * the new session file is created, since it leaves one place free.
 */
#include "app/replay/ReplaySetup.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"

namespace app {

namespace fs = std::filesystem;

// Each regular file directly in the folder adds its name, a zero byte and 16 hex digits. A file
// name cannot contain a zero byte and the digits have a fixed width, so the joined text has one
// reading only.
std::string ReplaySetup::ContentHash(const std::string& contentDir) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(contentDir, ec))
        if (entry.is_regular_file(ec)) files.push_back(entry.path());
    // Directory order is unspecified; without the sort, equal content could hash differently on
    // two machines.
    std::sort(files.begin(), files.end());
    std::string all;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        all += file.filename().string();
        all += '\0';
        all += fmt::format("{:016x}", engine::Fnv1a64(bytes.str()));
    }
    return fmt::format("{:016x}", engine::Fnv1a64(all));
}

nlohmann::json ReplaySetup::SettingsWithoutSecrets(const nlohmann::json& settings) {
    if (!settings.is_object()) return settings;
    nlohmann::json kept = nlohmann::json::object();
    // A matching key drops its whole subtree, and the match is by substring: "hotkeys" goes as
    // well as "key". Only the exact name "public_key" is exempt.
    for (const auto& [key, value] : settings.items()) {
        const bool secret =
            key != "public_key" &&
            (key.find("key") != std::string::npos || key.find("secret") != std::string::npos ||
             key.find("token") != std::string::npos || key.find("password") != std::string::npos ||
             key.find("private") != std::string::npos);
        if (!secret) kept[key] = SettingsWithoutSecrets(value);
    }
    return kept;
}

std::string ReplaySetup::Folder(const std::string& dataDir) {
    const std::string folder = dataDir + "/replays";
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        engine::Debug::LogWarning(
            fmt::format("replay: cannot create {}; this session is not recorded", folder));
        return {};
    }
    // EEXIST is also reported for a plain file or a link of that name, so the type is checked.
    // lstat does not follow links: a link to a folder is refused.
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        engine::Debug::LogWarning(
            fmt::format("replay: {} is not a folder; this session is not recorded", folder));
        return {};
    }
    return folder;
}

void ReplaySetup::PruneSessions(const std::string& folder) {
    std::vector<fs::path> sessions;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("session-") && name.ends_with(".replay") && entry.is_regular_file(ec))
            sessions.push_back(entry.path());
    }
    // Names start with the local time of their start, so the oldest sort first.
    std::sort(sessions.begin(), sessions.end());
    // With 12 sessions three are removed and 9 stay, so the new one makes 10. The entry leaves the
    // list even when removal fails, so the loop ends.
    while (sessions.size() >= kKeptSessions) {
        fs::remove(sessions.front(), ec);
        sessions.erase(sessions.begin());
    }
}

}  // namespace app
