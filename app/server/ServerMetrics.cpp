/*
 * Counts what the server does and prints it as Prometheus text. Request, Committed and
 * CommitFailed update atomics from whichever thread calls them, and Text reads them without
 * stopping the writers, so one page is not a single instant's snapshot. The one lock guards adding
 * a new route and status pair to the counter table.
 */
#include "app/server/ServerMetrics.h"

#include <fmt/format.h>

#include <cstring>

namespace server {

// Finds the first bound not below the value, so bounds are inclusive: a batch of 7 rows passes 1,
// 2 and 5 and lands in counts[3], the bucket for 10. Above the last bound i ends at N, the extra
// slot.
template <size_t N>
void ServerMetrics::Histogram<N>::Add(const std::array<double, N>& bounds, double value) {
    size_t i = 0;
    while (i < N && value > bounds[i])
        ++i;
    ++counts[i];
    ++count;
    double old = sum.load();
    // Retries until no other thread changed the sum in between; a failed exchange reloads `old`,
    // so the addition starts from the fresh value.
    while (!sum.compare_exchange_weak(old, old + value)) {
    }
}

template <size_t N>
void ServerMetrics::Histogram<N>::Write(std::string& out, const char* name,
                                        const std::array<double, N>& bounds) const {
    // Each slot holds its own range only, while the format wants cumulative buckets. Slots 2, 0, 3
    // are printed as 2, 2, 5.
    uint64_t running = 0;
    for (size_t i = 0; i < N; ++i) {
        running += counts[i];
        out += fmt::format("{}_bucket{{le=\"{}\"}} {}\n", name, bounds[i], running);
    }
    running += counts[N];
    out += fmt::format("{}_bucket{{le=\"+Inf\"}} {}\n{}_sum {}\n{}_count {}\n", name, running, name,
                       sum.load(), name, count.load());
}

void ServerMetrics::Request(const char* route, int status, uint64_t micros) {
    // Microseconds become seconds: 2500 is 0.0025 and falls in the bucket of that bound.
    latency_.Add(kLatencyBounds, double(micros) / 1e6);
    auto find = [&](size_t n) -> Counter* {
        for (size_t i = 0; i < n; ++i)
            if (counters_[i].status == status && std::strcmp(counters_[i].route, route) == 0)
                return &counters_[i];
        return nullptr;
    };
    // The acquire pairs with the release store below: a thread that sees the new size also sees
    // the route and status written before it. Routes are compared by text, but the pointer is what
    // gets stored, so the string must outlive this object.
    Counter* counter = find(used_.load(std::memory_order_acquire));
    if (!counter) {
        std::lock_guard lock(addMutex_);
        const size_t n = used_.load();
        // Searched again under the lock, because another thread may have added the same pair since
        // the first look; without this it would get two entries.
        counter = find(n);
        if (!counter) {
            if (n == kMaxCounters) return;  // more pairs than routes and statuses make: not counted
            counters_[n].route = route;
            counters_[n].status = status;
            counter = &counters_[n];
            // Must stay after the fields are filled in, since readers look at entries below used_
            // without the lock.
            used_.store(n + 1, std::memory_order_release);
        }
    }
    counter->n.fetch_add(1, std::memory_order_relaxed);
}

void ServerMetrics::Committed(size_t rows) {
    rows_ += rows;
    // Only successful commits enter the batch histogram; failed ones are counted apart in
    // CommitFailed.
    batches_.Add(kBatchBounds, double(rows));
}

void ServerMetrics::CommitFailed(size_t rows) {
    ++failedCommits_;
    failedRows_ += rows;
}

std::string ServerMetrics::Text() const {
    std::string out;
    out +=
        "# HELP morphlet_http_requests_total Requests answered, by route and status (0: dropped "
        "unanswered).\n"
        "# TYPE morphlet_http_requests_total counter\n";
    for (size_t i = 0, n = used_.load(std::memory_order_acquire); i < n; ++i)
        out += fmt::format("morphlet_http_requests_total{{route=\"{}\",status=\"{}\"}} {}\n",
                           counters_[i].route, counters_[i].status, counters_[i].n.load());
    out +=
        "# HELP morphlet_http_request_duration_seconds From the request's headers to the end of its answer.\n"
        "# TYPE morphlet_http_request_duration_seconds histogram\n";
    latency_.Write(out, "morphlet_http_request_duration_seconds", kLatencyBounds);
    out += fmt::format(
        "# HELP morphlet_http_open_connections Connections open now.\n"
        "# TYPE morphlet_http_open_connections gauge\n"
        "morphlet_http_open_connections {}\n"
        "# HELP morphlet_http_deadline_closes_total Connections closed for taking too long over a request.\n"
        "# TYPE morphlet_http_deadline_closes_total counter\n"
        "morphlet_http_deadline_closes_total {}\n"
        "# HELP morphlet_revenue_rows_stored_total Revenue rows committed to the database.\n"
        "# TYPE morphlet_revenue_rows_stored_total counter\n"
        "morphlet_revenue_rows_stored_total {}\n"
        "# HELP morphlet_revenue_commit_failures_total Commits that failed (their rows were answered 503).\n"
        "# TYPE morphlet_revenue_commit_failures_total counter\n"
        "morphlet_revenue_commit_failures_total {}\n"
        "# HELP morphlet_revenue_rows_refused_total Rows of failed commits.\n"
        "# TYPE morphlet_revenue_rows_refused_total counter\n"
        "morphlet_revenue_rows_refused_total {}\n",
        open_.load(), deadlines_.load(), rows_.load(), failedCommits_.load(), failedRows_.load());
    out +=
        "# HELP morphlet_revenue_commit_batch_rows Rows per commit.\n"
        "# TYPE morphlet_revenue_commit_batch_rows histogram\n";
    batches_.Write(out, "morphlet_revenue_commit_batch_rows", kBatchBounds);
    return out;
}

}  // namespace server
