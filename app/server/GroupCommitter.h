#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/server/RevenueStore.h"

namespace server {

class ServerMetrics;

// Gathers the rows of all connections into one durable transaction: the first row waits up to
// `window` for company (and a batch never waits while the one before commits), then each waiting
// request hears whether its row is on disk. Durability then costs a sync per batch, not per row.
class GroupCommitter {
public:
    // Called on the committer's thread once the batch holding the row has committed or failed.
    using Done = std::function<void(bool stored, const std::string& error)>;

    GroupCommitter(RevenueStore& store, ServerMetrics& metrics, std::chrono::microseconds window,
                   size_t maxBatch);
    ~GroupCommitter();
    GroupCommitter(const GroupCommitter&) = delete;
    GroupCommitter& operator=(const GroupCommitter&) = delete;

    void Submit(RevenueRow row, Done done);
    // Commits what is queued, then ends the thread; later rows are refused at once.
    void Stop();

private:
    struct Pending {
        RevenueRow row;
        Done done;
    };
    void Run();

    RevenueStore& store_;
    ServerMetrics& metrics_;
    const std::chrono::microseconds window_;
    const size_t maxBatch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Pending> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace server
