#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error };

struct LogEntry {
    LogType type;
    std::string message;
};

// The engine log. One global switch (the game turns it off at start-up); a capture
// sink lets tests read what was logged even while printing is off.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> f, Args&&... args) {
        Log(fmt::format(f, std::forward<Args>(args)...));
    }

    // Switches printing to stderr; capture sinks always receive entries.
    static void SetLogEnabled(bool enabled);
    static bool IsLogEnabled();

    // Collects every entry until StopCapture. Nested captures are not supported.
    static void StartCapture();
    static std::vector<LogEntry> StopCapture();
    static const std::vector<LogEntry>& Captured();
    static bool CapturedContains(std::string_view text);

    static void Write(LogType type, std::string_view message);
};

}  // namespace engine
