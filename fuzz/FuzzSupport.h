#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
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

// A folder of this run's own under the system's temporary folder, for targets that read files;
// empty when none could be made.
inline const std::string& FuzzFolder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "morphlet-fuzz-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()) ? pattern.c_str() : "");
    }();
    return folder;
}
