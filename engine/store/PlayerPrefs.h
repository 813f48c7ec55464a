#pragma once

#include <string>
#include <string_view>

#include "engine/store/PrefsStore.h"

namespace engine {

// The game's preference store: static calls routed to one open PrefsStore. Until Open (or after
// Close) calls log one warning and work on an in-memory store, so nothing the game does can crash here.
class PlayerPrefs {
public:
    static bool Open(const std::string& path) { return Store().Open(path); }
    static void Close() { Store().Close(); }
    static bool IsOpen() { return Store().IsOpen(); }
    // The save file cannot take changes this run; they are kept in memory only.
    static bool IsUnsaved() { return Store().IsUnsaved(); }

    // Getting a key stored with another type returns the caller's default.
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static float GetFloat(std::string_view key, float defaultValue = 0.f) {
        return Store().GetFloat(key, defaultValue);
    }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Every set is already written through; nothing is left to flush.
    static void Save() { Store().Save(); }

    static PrefsStore& Store();
};

}  // namespace engine
