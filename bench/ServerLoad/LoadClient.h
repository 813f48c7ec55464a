#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace server_load {

// Keep-alive HTTP clients on loopback, driven by epoll: each connection sends a request, waits for
// the whole answer, sends the next. A connection that fails is opened again (the server may be
// restarting); requests that got no answer count as failed and are not sent again.
struct LoadOptions {
    int port = 0;
    int connections = 50;
    int threads = 2;
    double seconds = 5;  // or until `stop`
    const std::atomic<bool>* stop = nullptr;
    bool post = true;  // a revenue report; else GET `path`
    std::string path = "/api/firebase_analystic";
    std::string idPrefix = "load";  // reports carry unique ids: PREFIX-THREAD-CONN-N
    bool keepAcknowledged = false;
};

struct LoadResult {
    uint64_t answered = 0, ok = 0, failed = 0;
    double seconds = 0;
    std::vector<uint32_t> latencyMicros;    // of the answered requests
    std::vector<std::string> acknowledged;  // ids answered 2xx, when kept

    double PerSecond() const { return seconds > 0 ? double(ok) / seconds : 0; }
    double Percentile(double p);  // milliseconds
};

LoadResult RunLoad(const LoadOptions& options);

// The revenue form a report with this id carries.
std::string ReportForm(const std::string& id);

}  // namespace server_load
