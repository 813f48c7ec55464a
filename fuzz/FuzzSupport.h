#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

// Shared by the fuzz targets: the log stays quiet (a finding is a crash, not a log line), and the
// input is read as text.
inline std::string_view FuzzText(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Debug::SetLogEnabled(false);
        return true;
    }();
    (void)quiet;
    return {reinterpret_cast<const char*>(data), size};
}

// The input as JSON, or null when it is none (that path is the parser's own, fuzzed elsewhere).
inline nlohmann::json FuzzJson(const uint8_t* data, size_t size) {
    auto j = nlohmann::json::parse(FuzzText(data, size), nullptr, false);
    return j.is_discarded() ? nlohmann::json() : j;
}
