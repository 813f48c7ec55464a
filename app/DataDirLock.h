#pragma once

#include <string>

namespace app {

// An exclusive lock on the data folder, held for as long as the game runs so that two instances
// never share one save. The folder itself is locked: no file in it can be deleted to free the lock
// from under a running game, and no link planted in it is ever opened. The kernel releases it when
// the process ends, even on a crash, so nothing stale ever blocks the next start.
class DataDirLock {
public:
    enum class Result { Locked, HeldByAnother, Unavailable };

    DataDirLock() = default;
    ~DataDirLock();
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;

    // Takes the lock on the folder `dir` without waiting. Unavailable: the folder cannot be opened
    // (missing, or not a folder); `error` says why.
    Result Acquire(const std::string& dir);
    void Release();
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace app
