#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace app {

// What a replay's header is made of, and the folder the window's sessions are kept in.
class ReplaySetup {
public:
    // Sessions kept in replays/ (the newest; F9's saved copies are not counted).
    static constexpr size_t kKeptSessions = 10;

    // A fingerprint of the content folder's files (names and bytes): a replay of other content
    // would not play the same.
    static std::string ContentHash(const std::string& contentDir);
    // The settings as used, less anything secret (keys, tokens, passwords, private files):
    // playback takes those from its own settings.
    static nlohmann::json SettingsWithoutSecrets(const nlohmann::json& settings);
    // Creates `dataDir`/replays when missing; empty when it cannot.
    static std::string Folder(const std::string& dataDir);
    // Removes the oldest session-*.replay files beyond kKeptSessions - 1 (room for a new one).
    static void PruneSessions(const std::string& folder);
};

}  // namespace app
