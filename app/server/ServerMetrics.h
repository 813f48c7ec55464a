#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

namespace server {

// What GET /metrics shows, in the Prometheus text format: requests by route and status, a latency
// histogram, open connections, connections cut at their deadline, rows stored, commit batch sizes
// and failed commits. Safe from any thread.
class ServerMetrics {
public:
    void Request(const char* route, int status, uint64_t micros);
    void ConnectionOpened() { ++open_; }
    void ConnectionClosed() { --open_; }
    void DeadlinePassed() { ++deadlines_; }
    void Committed(size_t rows);
    void CommitFailed(size_t rows);

    std::string Text() const;

    static constexpr std::array<double, 14> kLatencyBounds = {
        0.0001, 0.00025, 0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 1, 5};
    static constexpr std::array<double, 10> kBatchBounds = {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000};

private:
    template <size_t N>
    struct Histogram {
        std::array<std::atomic<uint64_t>, N + 1> counts{};  // the last one: above every bound
        std::atomic<uint64_t> count = 0;
        std::atomic<double> sum = 0;
        void Add(const std::array<double, N>& bounds, double value);
        void Write(std::string& out, const char* name, const std::array<double, N>& bounds) const;
    };

    // Requests by route (the routes' fixed names) and status; the table only grows, under its
    // lock, the first time a pair is seen, so counting takes no lock.
    struct Counter {
        const char* route;
        int status;
        std::atomic<uint64_t> n{0};
    };
    static constexpr size_t kMaxCounters = 128;
    std::array<Counter, kMaxCounters> counters_{};
    std::atomic<size_t> used_ = 0;
    std::mutex addMutex_;
    Histogram<kLatencyBounds.size()> latency_;
    Histogram<kBatchBounds.size()> batches_;
    std::atomic<int64_t> open_ = 0;
    std::atomic<uint64_t> deadlines_ = 0, rows_ = 0, failedCommits_ = 0, failedRows_ = 0;
};

}  // namespace server
