#pragma once

#include <string>

namespace app {

// An exclusive lock on the data folder, held for as long as the game runs so that two instances
// never share one save. The kernel releases it when the process ends, even on a crash, so a stale
// lock file never blocks the next start.
class DataDirLock {
public:
    enum class Result { Locked, HeldByAnother, Unavailable };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the lock on "<dir>/morphlet.lock" without waiting. Unavailable: the lock file cannot be
    // made (a read-only folder, which no instance can write to anyway); `error` says why.
    Result Acquire(const std::string& dir);
    void Release();
    const std::string& error() const { return error_; }

    static constexpr const char* kFileName = "morphlet.lock";

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace app
