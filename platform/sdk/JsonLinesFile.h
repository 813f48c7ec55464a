#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// An event log in the data folder: one JSON object per line, appended and flushed at once so that a
// crash loses nothing already written.
class JsonLinesFile {
public:
    explicit JsonLinesFile(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    bool Append(const nlohmann::ordered_json& line);

    // The moment in UTC with milliseconds ("2026-12-30T08:15:02.125Z").
    static std::string Now();

private:
    std::string path_;
    bool warned_ = false;
};

// A random identifier kept in a file of the data folder, made on first use.
std::string StoredIdentifier(const std::string& path);

}  // namespace platform
