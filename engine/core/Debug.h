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

// The engine log. One global switch for the console (the game turns it off at start-up);
// warnings and errors always reach the log file once one is open, whatever the switch says;
// verbose prints every entry to the console even while the switch is off. A capture sink
// lets tests read what was logged even while printing is off.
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
    static void SetVerbose(bool verbose);
    static bool IsVerbose();

    // Warnings and errors from now on also go to this file (rotated past maxBytes).
    static bool OpenLogFile(const std::string& path, size_t maxBytes = size_t(1) << 20);
    static void CloseLogFile();

    // Collects every entry until StopCapture. Nested captures are not supported.
    static void StartCapture();
    static std::vector<LogEntry> StopCapture();
    static const std::vector<LogEntry>& Captured();
    static bool CapturedContains(std::string_view text);

    static void Write(LogType type, std::string_view message);

    // The console switch on, verbose off, no capture running; an open log file stays open (the
    // app opens it at every start and closes it last).
    static void Reset();
};

}  // namespace engine
