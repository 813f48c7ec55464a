/*
 * Sends each log entry to up to three places: a capture list in memory, the log file and stderr.
 * The public logging calls all end in Write, which decides for each place on its own. The switches
 * and the capture list are plain globals shared by the whole process, with no locking, so calls
 * from several threads need outside ordering.
 */
#include "engine/core/Debug.h"

#include <cstdio>

#include "engine/core/LogFile.h"

namespace engine {
namespace {
bool g_enabled = true;
bool g_verbose = false;
bool g_capturing = false;
std::vector<LogEntry> g_captured;

// Built on first use, so logging works even from code that runs before this file's globals are set
// up.
LogFile& File() {
    static LogFile file;
    return file;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::SetLogEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Debug::IsLogEnabled() {
    return g_enabled;
}
void Debug::SetVerbose(bool verbose) {
    g_verbose = verbose;
}

bool Debug::IsVerbose() {
    return g_verbose;
}

bool Debug::OpenLogFile(const std::string& path, size_t maxBytes) {
    if (File().Open(path, maxBytes)) return true;
    std::fprintf(stderr, "[morphlet] warning: cannot open the log file %s\n", path.c_str());
    return false;
}
void Debug::CloseLogFile() {
    File().Close();
}

void Debug::Reset() {
    g_enabled = true;
    g_verbose = false;
    g_capturing = false;
    g_captured.clear();
}

void Debug::StartCapture() {
    g_captured.clear();
    g_capturing = true;
}

// The entries move out to the caller, so Captured() is empty afterwards.
std::vector<LogEntry> Debug::StopCapture() {
    g_capturing = false;
    return std::move(g_captured);
}

const std::vector<LogEntry>& Debug::Captured() {
    return g_captured;
}

bool Debug::CapturedContains(std::string_view text) {
    for (const auto& e : g_captured)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

// With the console switch and verbose both off, a warning still reaches a running capture and the
// log file but not stderr, while a plain log entry reaches the capture alone.
void Debug::Write(LogType type, std::string_view message) {
    if (g_capturing) g_captured.push_back({type, std::string(message)});
    if (type != LogType::Log) File().Append(type == LogType::Error ? "error" : "warning", message);
    if (g_enabled || g_verbose)
        std::fprintf(stderr, "[morphlet] %s%.*s\n", Prefix(type), int(message.size()), message.data());
}

}  // namespace engine
