/*
 * Opens a file below a root folder by walking its path one segment at a time, each opened relative
 * to the directory before it, so a folder renamed or swapped meanwhile cannot redirect a step
 * already taken. On success the caller gets the descriptor with the size and identity taken from
 * it, which SameVersion compares and ReadRootFile uses.
 */
#include "app/server/RootFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "app/server/ServerLimits.h"

namespace server {

namespace {

bool SafeSegment(std::string_view s) {
    // The empty test refuses "a//b" and a slash at either end; the leading dot covers ".", ".."
    // and hidden names.
    if (s.empty() || s.front() == '.') return false;
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

RootFileOpen Failure(int error) {
    if (error == ENOENT || error == ENOTDIR) return RootFileOpen::Missing;
    if (error == ELOOP) return RootFileOpen::Refused;  // a link where a name was asked for
    return RootFileOpen::Unreadable;
}

}  // namespace

// The descriptor is left out, so two separate opens of an unchanged file compare equal. A file
// replaced by rename normally differs in inode, one edited in place in its time or size.
bool RootFile::SameVersion(const RootFile& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

RootFileOpen OpenUnderRoot(const std::string& root, std::string_view relative, size_t maxBytes,
                           RootFile& out) {
    if (relative.empty() || relative.size() > ServerLimits::kMaxPathLength) return RootFileOpen::Refused;
    int dir = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return Failure(errno);
    size_t start = 0;
    int fd = -1;
    // For "promotion/feed.json" the first turn finds the slash at 9 and opens "promotion" as a
    // directory; start becomes 10, and the second turn opens "feed.json" as the last segment.
    while (true) {
        size_t end = relative.find('/', start);
        const bool last = end == std::string_view::npos;
        if (last) end = relative.size();
        const std::string segment(relative.substr(start, end - start));
        if (!SafeSegment(segment)) {
            close(dir);
            return RootFileOpen::Refused;
        }
        // O_NONBLOCK: a FIFO planted in the folder must not hang the server on open.
        const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC | (last ? O_NONBLOCK : O_DIRECTORY);
        const int next = openat(dir, segment.c_str(), flags);
        // Saved first, since close may overwrite errno. The parent is closed whether or not openat
        // worked, so one directory at most is held between turns.
        const int error = errno;
        close(dir);
        if (next < 0) return Failure(error);
        if (last) {
            fd = next;
            break;
        }
        dir = next;
        start = end + 1;
    }
    struct stat st {};
    // Asks the open descriptor, not the path, so the answer is about the very file that will be
    // read.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return S_ISDIR(st.st_mode) ? RootFileOpen::Missing : RootFileOpen::Refused;
    }
    if (size_t(st.st_size) > maxBytes) {
        close(fd);
        return RootFileOpen::TooLarge;
    }
    out.fd = fd;
    out.size = size_t(st.st_size);
    out.device = st.st_dev;
    out.inode = st.st_ino;
    out.modified = st.st_mtim;
    return RootFileOpen::Ok;
}

// pread takes its own offset and leaves the descriptor's position alone, so the same open file can
// be read again. An empty file gives an empty string and true; after false, `out` must not be
// used.
bool ReadRootFile(const RootFile& file, std::string& out) {
    out.assign(file.size, '\0');
    size_t done = 0;
    while (done < file.size) {
        const ssize_t n = pread(file.fd, out.data() + done, file.size - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // shrank while read
        done += size_t(n);
    }
    return true;
}

}  // namespace server
