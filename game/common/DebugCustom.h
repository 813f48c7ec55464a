#pragma once

namespace game {

// The ads code's diagnostic lines: accepted and dropped, so a release build prints nothing.
struct DebugCustom {
    template <typename... Args>
    static void Log(const Args&...) {}
    template <typename... Args>
    static void LogError(const Args&...) {}
    template <typename... Args>
    static void LogColor(const Args&...) {}
};

}  // namespace game
