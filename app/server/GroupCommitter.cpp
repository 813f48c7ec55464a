/*
 * Queues rows from many threads and stores them in batches on one thread of its own. Submit adds
 * to the queue under the mutex, and Run takes up to a full batch, stores it unlocked and then
 * calls each row's callback. Stop lets the queue drain before it joins the thread, so it must not
 * be called from a callback on that thread.
 */
#include "app/server/GroupCommitter.h"

#include <cstdio>

#include "app/server/ServerMetrics.h"

namespace server {

// maxBatch must be at least 1, or Run would take nothing from a filled queue.
GroupCommitter::GroupCommitter(RevenueStore& store, ServerMetrics& metrics, std::chrono::microseconds window,
                               size_t maxBatch)
    : store_(store), metrics_(metrics), window_(window), maxBatch_(maxBatch), thread_([this] { Run(); }) {}

GroupCommitter::~GroupCommitter() {
    Stop();
}

void GroupCommitter::Submit(RevenueRow row, Done done) {
    {
        std::lock_guard lock(mutex_);
        if (!stopping_) {
            queue_.push_back({std::move(row), std::move(done)});
            // Run needs waking only for the first row, which ends its idle wait, and for a full
            // batch, which ends the window early.
            if (queue_.size() == 1 || queue_.size() >= maxBatch_) wake_.notify_one();
            return;
        }
    }
    // A refused row gets its callback on the caller's thread, after the lock is released.
    done(false, "the server is stopping");
}

void GroupCommitter::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void GroupCommitter::Run() {
    std::vector<Pending> batch;
    std::vector<RevenueRow> rows;
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        if (!stopping_ && queue_.size() < maxBatch_ && window_.count() > 0)
            wake_.wait_for(lock, window_, [this] { return stopping_ || queue_.size() >= maxBatch_; });
        // With 10 rows queued and a maximum of 4, batches of 4, 4 and 2 follow.
        const size_t n = std::min(queue_.size(), maxBatch_);
        batch.clear();
        for (size_t i = 0; i < n; ++i) {
            batch.push_back(std::move(queue_.front()));
            queue_.pop_front();
        }
        lock.unlock();
        rows.clear();
        for (Pending& p : batch)
            rows.push_back(std::move(p.row));
        std::string error;
        const bool stored = store_.InsertBatch(rows, &error);
        if (stored) {
            metrics_.Committed(rows.size());
        } else {
            metrics_.CommitFailed(rows.size());
            std::fprintf(stderr, "morphlet-server: %zu revenue rows not stored: %s\n", rows.size(),
                         error.c_str());
        }
        // One result serves the whole batch. The lock is not held, so a callback may submit again.
        for (Pending& p : batch)
            p.done(stored, error);
        lock.lock();
    }
}

}  // namespace server
