#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>

#include "app/server/HttpMessage.h"

struct MHD_Daemon;
struct MHD_Connection;

namespace server {

class AccessLog;
class ServerMetrics;

struct HttpDaemonOptions {
    int threads = 1;
    int idleSeconds = 5;
    int requestSeconds = 10;
    int responseSeconds = 60;
    int maxConnections = 4096;
    int maxConnectionsPerAddress = 64;  // 0: no cap
    // The route's name of a path for the metrics: one of a few fixed texts, never the path itself.
    const char* (*routeOf)(const std::string& path) = nullptr;
};

// The HTTP side of the server on libmicrohttpd: event loops on epoll, one per thread, and the limits
// that hold whatever a client does: request line, header count and size and body size (chunked
// or not) refused as soon as passed, memory bounded per connection, a deadline for each request
// whole and for its answer, an idle timeout, connection caps per address and in all. Every request
// reaches the handler once, body complete; its answer goes out in one write with TCP_NODELAY.
class HttpDaemon {
public:
    using Handler = std::function<void(HttpExchange&)>;

    HttpDaemon(HttpDaemonOptions options, Handler handler, ServerMetrics& metrics, AccessLog* accessLog);
    ~HttpDaemon();
    HttpDaemon(const HttpDaemon&) = delete;
    HttpDaemon& operator=(const HttpDaemon&) = delete;

    // Serves the listening socket (taken over) on the daemon's own threads.
    bool Start(int listenFd, std::string* error);
    // Takes no new connection; answers given from now on close theirs.
    void Quiesce();
    // Waits until no request is in flight, for at most `limit`; false when some still are.
    bool WaitIdle(std::chrono::milliseconds limit);
    // Closes every connection and ends the threads.
    void Stop();

    struct Connection;
    struct Exchange;

private:
    friend struct HttpDaemonCallbacks;

    // True to go on with the connection, false to drop it.
    bool Handle(MHD_Connection* c, const char* url, const char* method, const char* upload,
                size_t* uploadSize, void** requestContext);
    void Completed(Exchange* x);
    void Opened(MHD_Connection* c, void** socketContext);
    void Closed(void** socketContext);
    void Begin(Exchange& x);
    void Queue(Exchange& x, HttpReply reply);
    void Reap();

    const HttpDaemonOptions options_;
    const Handler handler_;
    ServerMetrics& metrics_;
    AccessLog* accessLog_;
    MHD_Daemon* daemon_ = nullptr;
    int listenFd_ = -1;
    std::atomic<bool> quiescing_ = false;
    std::atomic<int> inFlight_ = 0;

    std::mutex connectionsMutex_;
    std::unordered_set<Connection*> connections_;

    std::mutex reaperMutex_;
    std::condition_variable reaperWake_;
    bool stopping_ = false;
    std::thread reaper_;
};

}  // namespace server
