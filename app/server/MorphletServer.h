#pragma once

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace server {

class RevenueStore;

struct ServerOptions {
    std::string host = "127.0.0.1";  // loopback unless the maker says otherwise
    int port = 8765;                 // 0: any free port
    std::string root;                // remote-config.json, revenue.db, promotion/
};

// The maker's server: remote configuration, revenue rows and the promotion feed, all from one
// folder. Bind, then Run (blocking) or Start (on its own thread, for tests); Stop ends either.
class MorphletServer {
public:
    explicit MorphletServer(ServerOptions options);
    ~MorphletServer();
    MorphletServer(const MorphletServer&) = delete;
    MorphletServer& operator=(const MorphletServer&) = delete;

    // Opens the store and the socket; false with the reason in `error`.
    bool Bind(std::string* error);
    int port() const { return port_; }
    const std::string& host() const { return options_.host; }
    std::string Url() const;

    bool Run();
    void Start();
    void Stop();

private:
    ServerOptions options_;
    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<RevenueStore> store_;
    std::thread thread_;
    int port_ = -1;
};

}  // namespace server
