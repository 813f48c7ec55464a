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
    Release();
    const std::string path = dir + "/" + kFileName;
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);  // flock needs no write access
    if (fd_ < 0) {
        error_ = path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        // The holder's process id, for a person who wonders which instance it is.
        if (::ftruncate(fd_, 0) == 0) {
            const std::string pid = std::to_string(::getpid()) + "\n";
            [[maybe_unused]] ssize_t n = ::pwrite(fd_, pid.data(), pid.size(), 0);
        }
        return Result::Locked;
    }
    const int err = errno;
    ::close(fd_);
    fd_ = -1;
    error_ = path + ": " + std::strerror(err);
    return err == EWOULDBLOCK ? Result::HeldByAnother : Result::Unavailable;
}

void DataDirLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace app
