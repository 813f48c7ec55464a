/*
 * Appends timestamped lines to a log on disk and moves the file aside before an entry would take
 * it past its cap. Open and Rotate both get their stream from OpenForAppend, and a null file_ is
 * the one sign of a closed log, so Append does nothing then. size_ follows the length of the file,
 * which lets the cap be tested without asking the disk.
 */
#include "engine/core/LogFile.h"

#include <cstdio>
#include <ctime>

#include <unistd.h>

#include <fmt/format.h>

#include "engine/core/DataFile.h"

namespace engine {
namespace {

std::string LocalTimeText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

// Not through a link, a FIFO or a device planted at the log's name: the log would land there.
std::FILE* OpenForAppend(const std::string& path) {
    std::string error;
    const int fd = DataFile::OpenAppend(path, error);
    if (fd < 0) {
        std::fprintf(stderr, "log: %s\n", error.c_str());
        return nullptr;
    }
    std::FILE* f = ::fdopen(fd, "a");
    // A failed fdopen leaves the descriptor open, so it is closed here; after success fclose
    // releases both.
    if (!f) ::close(fd);
    return f;
}

}  // namespace

bool LogFile::Open(const std::string& path, size_t maxBytes) {
    Close();
    std::FILE* f = OpenForAppend(path);
    if (!f) return false;
    file_ = f;
    path_ = path;
    maxBytes_ = maxBytes > 0 ? maxBytes : kDefaultMaxBytes;
    // Seeking to the end makes ftell report what earlier runs left, so their bytes count toward
    // the cap.
    std::fseek(file_, 0, SEEK_END);
    const long at = std::ftell(file_);
    size_ = at > 0 ? size_t(at) : 0;
    if (size_ >= maxBytes_) Rotate();
    return file_ != nullptr;
}

void LogFile::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    size_ = 0;
}

void LogFile::Append(std::string_view level, std::string_view message) {
    if (!file_) return;
    std::string line = fmt::format("{} {}: {}\n", LocalTimeText(), level, message);
    // One entry, one line: a message with line breaks would read as several entries.
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] == '\n' || line[i] == '\r') line[i] = ' ';
    // With size_ at 0, an entry longer than the whole cap is written anyway; rotating would
    // replace the older log with an empty file.
    if (size_ + line.size() > maxBytes_ && size_ > 0) Rotate();
    // Rotate leaves file_ null when the fresh file cannot be opened.
    if (!file_) return;
    size_ += std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

void LogFile::Rotate() {
    std::fclose(file_);
    file_ = nullptr;
    const std::string older = path_ + ".1";
    std::rename(path_.c_str(), older.c_str());
    file_ = OpenForAppend(path_);
    size_ = 0;
}

}  // namespace engine
