/*
 * Takes a non-blocking flock on the folder's own descriptor and holds the lock by keeping that
 * descriptor open.
 */
#include "app/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace app {

DataDirLock::~DataDirLock() {
    Release();
}

DataDirLock::Result DataDirLock::Acquire(const std::string& dir) {
    // A lock already held is dropped first, even when the new attempt then fails.
    Release();
    fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        error_ = dir + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) return Result::Locked;
    // close may overwrite errno, which both the message and the result below depend on.
    const int err = errno;
    ::close(fd_);
    fd_ = -1;
    error_ = dir + ": " + std::strerror(err);
    return err == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
}

void DataDirLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace app
