/*
 * Builds the server's parts, routes each request to one of them and takes them down again in
 * order. Bind must come first: it opens the log, the database and the socket and wires the routes
 * to the HTTP daemon, whose threads run only from Start on. Those threads call Dispatch, which
 * picks a route by path and then checks the method. Run is Start plus a wait on running_, which
 * Stop clears under mutex_ after the drain.
 */
#include "app/server/MorphletServer.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/server/AccessLog.h"
#include "app/server/GroupCommitter.h"
#include "app/server/HttpDaemon.h"
#include "app/server/ListenSocket.h"
#include "app/server/PromotionRoute.h"
#include "app/server/RemoteConfigRoute.h"
#include "app/server/RevenueRoute.h"
#include "app/server/RevenueStore.h"
#include "app/server/ServerMetrics.h"
#include "app/server/ServerReply.h"

namespace server {

namespace {

// Counts the cores in this process's affinity mask, not those of the machine: pinned to 2 of 16 it
// gives 2, free to use all 16 it gives 8. If the mask cannot be read, one event loop is used.
int UsableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::clamp(CPU_COUNT(&set), 1, 8);
}

}  // namespace

MorphletServer::MorphletServer(ServerOptions options)
    : options_(std::move(options)), metrics_(std::make_unique<ServerMetrics>()) {}

MorphletServer::~MorphletServer() {
    Stop();
    // Still set only when Bind opened the socket and no Start succeeded; after that the daemon
    // owns it.
    if (listenFd_ >= 0) close(listenFd_);
}

std::string MorphletServer::Url() const {
    const bool v6 = options_.host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_);
}

// Stops at the first failure and leaves what was opened so far to the members' own cleanup. The
// database comes before the socket, so a server that cannot store rows never occupies the port.
bool MorphletServer::Bind(std::string* error) {
    std::error_code ec;
    if (options_.root.empty() || !std::filesystem::is_directory(options_.root, ec)) {
        if (error) *error = "the root folder '" + options_.root + "' does not exist";
        return false;
    }
    if (!options_.accessLog.empty()) {
        accessLog_ = std::make_unique<AccessLog>();
        if (!accessLog_->Open(options_.accessLog, error)) return false;
    }
    const std::string database =
        options_.database.empty() ? "sqlite:" + options_.root + "/revenue.db" : options_.database;
    store_ = OpenRevenueStore(database, error);
    if (!store_) return false;
    listenFd_ = OpenListenSocket(options_.host, options_.port, options_.backlog, &port_, error);
    if (listenFd_ < 0) return false;
    // Must exist before the daemon, whose handler passes it to the revenue route. The row limit is
    // raised to at least 1 before the cast, since a negative int would become a huge size_t.
    committer_ = std::make_unique<GroupCommitter>(*store_, *metrics_,
                                                  std::chrono::microseconds(options_.commitWindowMicros),
                                                  size_t(std::max(1, options_.maxBatchRows)));
    remoteConfig_ = std::make_unique<RemoteConfigRoute>(options_.root);
    promotion_ = std::make_unique<PromotionRoute>(options_.root);
    HttpDaemonOptions http;
    http.threads = options_.threads > 0 ? options_.threads : UsableCores();
    http.idleSeconds = options_.idleSeconds;
    http.requestSeconds = options_.requestSeconds;
    http.responseSeconds = options_.responseSeconds;
    http.maxConnections = options_.maxConnections;
    http.maxConnectionsPerAddress = options_.maxConnectionsPerAddress;
    http.routeOf = &RouteOf;
    // The handler captures this, so the server must outlive the daemon's threads; Stop, which the
    // destructor calls, sees to that.
    http_ = std::make_unique<HttpDaemon>(
        http, [this](HttpExchange& x) { Dispatch(x); }, *metrics_, accessLog_.get());
    return true;
}

bool MorphletServer::Start() {
    // Fails without a successful Bind, and also on a second call, because the first one gave the
    // socket away. Run after Start therefore returns false.
    if (!http_ || listenFd_ < 0) return false;
    std::string error;
    if (!http_->Start(listenFd_, &error)) {
        std::fprintf(stderr, "morphlet-server: %s\n", error.c_str());
        return false;
    }
    listenFd_ = -1;  // the daemon's now
    std::lock_guard lock(mutex_);
    running_ = true;
    return true;
}

bool MorphletServer::Run() {
    if (!Start()) return false;
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups and a Stop that came before the wait began.
    stopped_.wait(lock, [this] { return !running_; });
    return true;
}

// The order matters: new connections are refused, open requests drain while the committer still
// works, and only then do the threads end. The destructor calls this too; after an explicit Stop
// it finds the pointers empty and passes through.
void MorphletServer::Stop() {
    if (http_) {
        http_->Quiesce();
        // Requests in flight finish; rows waiting for their batch are committed meanwhile.
        if (!http_->WaitIdle(std::chrono::seconds(options_.drainSeconds))) {
            // A commit that does not end (a database that hangs) holds its requests: they cannot be
            // answered, and the connections waiting on them cannot be closed under them. Leaving
            // now loses nothing that was acknowledged.
            std::fprintf(stderr,
                         "morphlet-server: requests still in flight after %d s; leaving without them\n",
                         options_.drainSeconds);
            // Ends the process at once with status 1, running no destructors or exit handlers.
            std::_Exit(1);
        }
        http_->Stop();
        http_.reset();
    }
    // Torn down in reverse order of use: the daemon's handler uses the committer, and the
    // committer was built on the store.
    committer_.reset();
    store_.reset();
    std::lock_guard lock(mutex_);
    running_ = false;
    stopped_.notify_all();
}

// The returned pointers are string literals, so they stay valid for the whole run.
// /promotion/a.png becomes /promotion/, while /promotion without the slash is "other", which keeps
// the set of names fixed whatever clients ask for.
const char* MorphletServer::RouteOf(const std::string& path) {
    for (const char* route :
         {"/api/firebase_analystic", "/remote-config", "/api/cross_promotion", "/metrics"})
        if (path == route) return route;
    if (path.rfind("/promotion/", 0) == 0) return "/promotion/";
    return "other";
}

// Paths are compared exactly, except for the /promotion/ prefix. The path is matched before the
// method, so an unknown path gives 404 for any method and a known one gives 405 with the Allow
// header that HTTP asks for. With several event loops this can run on more than one thread at a
// time.
void MorphletServer::Dispatch(HttpExchange& x) {
    const HttpRequest& req = x.request();
    const bool get = req.method == "GET" || req.method == "HEAD";
    auto wrongMethod = [&x](const char* allowed) {
        HttpReply reply = ErrorReply(405, "use " + std::string(allowed));
        reply.headers.emplace_back("Allow", allowed);
        x.Reply(std::move(reply));
    };
    if (req.path == "/api/firebase_analystic") {
        if (req.method != "POST") return wrongMethod("POST");
        // The exchange may be answered after this returns, once the row's batch is committed.
        return RevenueRoute::Handle(x, *committer_);
    }
    if (req.path == "/remote-config") {
        if (!get) return wrongMethod("GET, HEAD");
        return remoteConfig_->Handle(x);
    }
    if (req.path == "/api/cross_promotion") {
        if (!get) return wrongMethod("GET, HEAD");
        return promotion_->HandleFeed(x);
    }
    if (req.path.rfind("/promotion/", 0) == 0) {
        if (!get) return wrongMethod("GET, HEAD");
        // The prefix /promotion/ is 11 characters long, so /promotion/a/b.png passes on a/b.png.
        return promotion_->HandleCreative(x, req.path.substr(11));
    }
    if (req.path == "/metrics") {
        if (!get) return wrongMethod("GET, HEAD");
        HttpReply reply;
        reply.contentType = "text/plain; version=0.0.4";
        reply.body = metrics_->Text();
        return x.Reply(std::move(reply));
    }
    x.Reply(ErrorReply(404, "no such route"));
}

}  // namespace server
