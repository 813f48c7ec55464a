#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace engine {

// A log kept on disk across runs: one line per entry with the local time, appended and flushed at
// once so a crash loses nothing written before it. Past maxBytes the file moves to "<path>.1"
// (replacing the older one) and a fresh file starts, so the log never holds much more than twice
// the cap.
class LogFile {
public:
    static constexpr size_t kDefaultMaxBytes = size_t(1) << 20;

    LogFile() = default;
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { Close(); }

    // False (and nothing kept) when the file cannot be opened for appending.
    bool Open(const std::string& path, size_t maxBytes = kDefaultMaxBytes);
    void Close();
    bool IsOpen() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

    void Append(std::string_view level, std::string_view message);

private:
    void Rotate();

    std::string path_;
    std::FILE* file_ = nullptr;
    size_t size_ = 0;
    size_t maxBytes_ = kDefaultMaxBytes;
};

}  // namespace engine
