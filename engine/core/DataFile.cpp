/*
 * Reads, opens and replaces files while insisting that the path itself names a regular file.
 * Reading and both open calls go through one helper, which opens without following a link and then
 * checks the descriptor it got. Replacing never writes into the old file: it fills a temporary
 * one, syncs it, renames it over the target and syncs the folder, in that order. Failures come
 * back as a status, -1 or false, with the reason in `error`.
 */
#include "engine/core/DataFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "engine/core/TempFiles.h"

namespace engine {
namespace {

std::string Reason(int err) {
    return std::strerror(err);
}

const char* KindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "a link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// After an open with O_NOFOLLOW failed with ELOOP, or to name what fstat found.
std::string NotRegularText(const std::string& path, mode_t mode) {
    return fmt::format("{} is {}; left alone", path, KindOf(mode));
}

// Opens without following a link and without blocking on a FIFO, then insists on a regular file.
int OpenRegular(const std::string& path, int flags, mode_t mode, DataFile::Status& status,
                std::string& error) {
    // O_NONBLOCK keeps the open from waiting for the other end of a FIFO, O_NOFOLLOW makes a link
    // at the last path element fail, and O_NOCTTY keeps a terminal from becoming the controlling
    // one.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) {
        const int err = errno;
        struct stat st {};
        if (err == ENOENT) {
            status = DataFile::Status::Missing;
            // These error codes can mean that something other than a file is in the way: ELOOP for
            // a link, EISDIR for a folder opened for writing, ENXIO for a FIFO opened for writing
            // with no reader. The lstat confirms it and supplies the kind for the message.
            error = path + ": " + Reason(err);
        } else if ((err == ELOOP || err == ENXIO || err == EISDIR || err == EWOULDBLOCK) &&
                   ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            status = DataFile::Status::NotRegular;
            error = NotRegularText(path, st.st_mode);
        } else {
            status = DataFile::Status::Failed;
            error = path + ": " + Reason(err);
        }
        return -1;
    }
    // A FIFO or a folder can open for reading without an error, so success alone proves nothing.
    // Asking the descriptor, not the path, describes the very thing that was opened even if the
    // name has changed since.
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        status = DataFile::Status::NotRegular;
        error = NotRegularText(path, st.st_mode);
        ::close(fd);
        return -1;
    }
    // Regular files never block; later reads and writes may as well be plain ones.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    status = DataFile::Status::Ok;
    return fd;
}

}  // namespace

DataFile::Status DataFile::Read(const std::string& path, size_t maxBytes, std::string& bytes,
                                std::string& error) {
    bytes.clear();
    // With this ceiling, maxBytes + 1 below cannot wrap around, even when the caller passes
    // SIZE_MAX.
    maxBytes = std::min(maxBytes, size_t(INT32_MAX));
    Status status;
    const int fd = OpenRegular(path, O_RDONLY, 0, status, error);
    if (fd < 0) return status;
    struct stat st {};
    ::fstat(fd, &st);
    if (uint64_t(st.st_size) > maxBytes) {
        ::close(fd);
        error = fmt::format("{} holds {} bytes, over the cap of {}", path, uint64_t(st.st_size), maxBytes);
        return Status::TooLarge;
    }
    // The size may change while we read: never take more than the cap.
    bytes.resize(size_t(st.st_size));
    // The buffer may grow to one byte past the cap, and that extra byte is how growth shows. With
    // a cap of 10 and a file that grew from 8 bytes to 20, the buffer goes from 8 to 11, the loop
    // stops at 11 read, and 11 > 10 gives TooLarge.
    size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (bytes.size() >= maxBytes + 1) break;
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
        }
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before any byte was read; try again from the same offset.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = path + ": " + Reason(errno);
            ::close(fd);
            bytes.clear();
            return Status::Failed;
        }
        if (n == 0) break;
        done += size_t(n);
    }
    ::close(fd);
    // Cuts off the unused tail, which also covers a file that shrank during the read.
    bytes.resize(done);
    if (done > maxBytes) {
        bytes.clear();
        error = fmt::format("{} grew over the cap of {} bytes", path, maxBytes);
        return Status::TooLarge;
    }
    return Status::Ok;
}

int DataFile::OpenAppend(const std::string& path, std::string& error, mode_t mode) {
    Status status;
    return OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, mode, status, error);
}

int DataFile::OpenReadWrite(const std::string& path, std::string& error, mode_t mode) {
    Status status;
    return OpenRegular(path, O_RDWR | O_CREAT, mode, status, error);
}

// One write may take only part of the data, so the loop continues from `done` until all of it is
// out. Empty data succeeds without a write. On failure, the bytes already written stay in the
// file.
bool DataFile::WriteAll(int fd, std::string_view data, std::string& error) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? Reason(errno) : "the write did not complete";
            return false;
        }
        done += size_t(n);
    }
    return true;
}

void DataFile::SyncFolder(const std::string& folder) {
    // A bare file name such as "save.dat" has an empty parent path, which stands for the working
    // directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool DataFile::Replace(const std::string& path, std::string_view data, std::string& error, mode_t mode) {
    namespace fs = std::filesystem;
    struct stat st {};
    // A missing target is fine, since the rename will create it; only an existing non-regular one
    // stops the replacement.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = NotRegularText(path, st.st_mode);
        return false;
    }
    const fs::path target(path);
    const std::string folder = target.parent_path().string();
    // A name of our own making, created exclusively: a link planted under a fixed temporary name
    // would have the write land wherever it points.
    std::string temp = TempFiles::ReplaceTemplate(path);
    // mkostemps writes the chosen name into its argument, so it needs a writable, null-terminated
    // buffer. The suffix length tells it where the placeholder part ends.
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkostemps(name.data(), int(TempFiles::kReplaceSuffix.size()), O_CLOEXEC);
    if (fd < 0) {
        error = fmt::format("cannot create a temporary file beside {}: {}", path, Reason(errno));
        return false;
    }
    temp.assign(name.data());
    // mkostemp makes 0600; the file takes the mode asked for (the umask does not narrow it further).
    if (mode != 0600) (void)::fchmod(fd, mode);
    bool ok = WriteAll(fd, data, error);
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    if (ok && ::fsync(fd) != 0) {
        error = Reason(errno);
        ok = false;
    }
    // The descriptor is closed even after a failed write, but a close error is recorded only if
    // nothing failed earlier, so the first reason survives.
    if (::close(fd) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    // The temporary file sits beside the target, hence on the same file system, where rename swaps
    // the name in one step.
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason(errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = fmt::format("cannot write {}: {}", path, error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace engine
