#include "engine/core/Debug.h"

#include <cstdio>

namespace engine {
namespace {
bool g_enabled = true;
bool g_capturing = false;
std::vector<LogEntry> g_captured;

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

void Debug::StartCapture() {
    g_captured.clear();
    g_capturing = true;
}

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

void Debug::Write(LogType type, std::string_view message) {
    if (g_capturing) g_captured.push_back({type, std::string(message)});
    if (g_enabled)
        std::fprintf(stderr, "[morphlet] %s%.*s\n", Prefix(type), int(message.size()), message.data());
}

}  // namespace engine
