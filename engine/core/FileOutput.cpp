/*
 * Writes whole buffers to a file or to standard output and tells beforehand whether a path looks
 * writable. The public calls return a bool and put the reason for a failure in an optional string.
 * Both writers share WriteAll, so they report a short write or a failed flush alike.
 */
#include "engine/core/FileOutput.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

bool WriteAll(std::FILE* f, std::string_view data, std::string* error) {
    // Cleared first, so a leftover errno from earlier work is not given as the reason; if it is
    // still zero on failure, the fixed text is used.
    errno = 0;
    const size_t written = std::fwrite(data.data(), 1, data.size(), f);
    if (written != data.size() || std::fflush(f) != 0 || std::ferror(f))
        return Fail(error, errno ? std::strerror(errno) : "the write did not complete");
    return true;
}

}  // namespace

bool FileOutput::Write(const std::string& path, std::string_view data, std::string* error) {
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return Fail(error, std::strerror(errno ? errno : EIO));
    bool ok = WriteAll(f, data, error);
    errno = 0;
    // The close runs even after a failed write, and its own error is reported only if the write
    // had succeeded, so the first reason is kept.
    if (std::fclose(f) != 0 && ok) ok = Fail(error, std::strerror(errno ? errno : EIO));
    return ok;
}

bool FileOutput::WriteStdout(std::string_view data, std::string* error) {
    return WriteAll(stdout, data, error);
}

bool FileOutput::CanWrite(const std::string& path, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path file(path);
    if (path.empty()) return Fail(error, "no file name");
    fs::path folder = file.parent_path();
    // A bare name such as "out.txt" has no parent path and is checked against the working
    // directory.
    if (folder.empty()) folder = ".";
    const fs::file_status status = fs::status(file, ec);
    if (fs::is_directory(status)) return Fail(error, "it is a folder");
    if (fs::exists(status)) {
        if (::access(path.c_str(), W_OK) != 0) return Fail(error, std::strerror(errno));
        return true;
    }
    if (!fs::is_directory(folder, ec))
        return Fail(error, "the folder " + folder.string() + " does not exist");
    if (::access(folder.c_str(), W_OK) != 0)
        return Fail(error, "the folder " + folder.string() + ": " + std::strerror(errno));
    return true;
}

}  // namespace engine
