#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "app/server/ServerLimits.h"

namespace server {

class AccessLog;
class GroupCommitter;
class HttpDaemon;
class HttpExchange;
class PromotionRoute;
class RemoteConfigRoute;
class RevenueStore;
class ServerMetrics;

struct ServerOptions {
    std::string host = "127.0.0.1";    // loopback unless the maker says otherwise
    int port = ServerDefaults::kPort;  // 0: any free port
    std::string root;                  // remote-config.json, revenue.db, promotion/
    std::string database;              // "sqlite:PATH" or "postgresql://..."; empty: sqlite:ROOT/revenue.db
    std::string accessLog;             // "-": standard error; empty: none
    int threads = 0;                   // event loops; 0: one per core this process may run on (up to 8)
    int idleSeconds = ServerDefaults::kIdleSeconds;
    int requestSeconds = ServerDefaults::kRequestSeconds;
    int responseSeconds = ServerDefaults::kResponseSeconds;
    int maxConnections = ServerDefaults::kMaxConnections;
    int maxConnectionsPerAddress = ServerDefaults::kMaxConnectionsPerAddress;  // 0: no cap
    int backlog = ServerDefaults::kBacklog;
    int commitWindowMicros = ServerDefaults::kCommitWindowMicros;
    int maxBatchRows = ServerDefaults::kMaxBatchRows;
    int drainSeconds = ServerDefaults::kDrainSeconds;
};

// The maker's server: remote configuration, revenue rows and the promotion feed, all from one
// folder, and its own metrics. Bind, then Run (blocking until Stop) or Start (on its own threads);
// Stop lets the requests in flight finish, then closes the connections and the database.
class MorphletServer {
public:
    explicit MorphletServer(ServerOptions options);
    ~MorphletServer();
    MorphletServer(const MorphletServer&) = delete;
    MorphletServer& operator=(const MorphletServer&) = delete;

    // Opens the database and the socket; false with the reason in `error`.
    bool Bind(std::string* error);
    int port() const { return port_; }
    const std::string& host() const { return options_.host; }
    std::string Url() const;

    bool Run();
    bool Start();
    void Stop();

    // The name of a path's route in the metrics.
    static const char* RouteOf(const std::string& path);

private:
    void Dispatch(HttpExchange& exchange);

    ServerOptions options_;
    std::unique_ptr<ServerMetrics> metrics_;
    std::unique_ptr<AccessLog> accessLog_;
    std::unique_ptr<RevenueStore> store_;
    std::unique_ptr<GroupCommitter> committer_;
    std::unique_ptr<RemoteConfigRoute> remoteConfig_;
    std::unique_ptr<PromotionRoute> promotion_;
    std::unique_ptr<HttpDaemon> http_;
    int listenFd_ = -1;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool running_ = false;
};

}  // namespace server
