#include "app/server/HttpDaemon.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>

#include "app/server/AccessLog.h"
#include "app/server/FormBody.h"
#include "app/server/ServerLimits.h"
#include "app/server/ServerMetrics.h"
#include "app/server/ServerReply.h"

namespace server {

namespace {

HttpReply BodyTooLarge() {
    return ErrorReply(413, "the body is over " + std::to_string(ServerLimits::kMaxBodyBytes) + " bytes");
}

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

constexpr int64_t kNsPerSecond = 1'000'000'000;

std::string AddressText(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (!address) return text;
    if (address->sa_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    else if (address->sa_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    return text;
}

}  // namespace

// One accepted socket: the deadline by which its current request (or answer) must be through.
struct HttpDaemon::Connection {
    int fd = -1;
    std::string address;
    std::atomic<int64_t> deadlineNs = 0;
    bool cut = false;  // shut down by the reaper (under the connections' lock)
};

// One request from its headers to the end of its answer.
struct HttpDaemon::Exchange final : HttpExchange {
    HttpDaemon* daemon = nullptr;
    MHD_Connection* mhd = nullptr;
    Connection* connection = nullptr;
    HttpRequest req;
    const char* route = "other";
    int64_t startNs = 0;
    bool answered = false;  // a response is queued
    bool deferred = false;  // suspended until `later` is set
    size_t overBytes = 0;   // of a chunked body past the cap, read and thrown away
    std::optional<HttpReply> later;
    int status = 0;
    size_t bytes = 0;

    const HttpRequest& request() const override { return req; }
    void Reply(HttpReply reply) override { daemon->Queue(*this, std::move(reply)); }
    DeferredReply Defer() override {
        deferred = true;
        MHD_suspend_connection(mhd);
        return [this](HttpReply reply) {
            later = std::move(reply);
            MHD_resume_connection(mhd);
        };
    }
};

struct HttpDaemonCallbacks {
    static void Log(void*, const char* format, va_list args) {
        char text[512];
        std::vsnprintf(text, sizeof text, format, args);
        std::string line = text;
        while (!line.empty() && line.back() == '\n')
            line.pop_back();
        std::fprintf(stderr, "morphlet-server: http: %s\n", line.c_str());
    }
    static MHD_Result OnRequest(void* cls, MHD_Connection* c, const char* url, const char* method,
                                const char* /*version*/, const char* upload, size_t* uploadSize,
                                void** requestContext) {
        return static_cast<HttpDaemon*>(cls)->Handle(c, url, method, upload, uploadSize, requestContext)
                   ? MHD_YES
                   : MHD_NO;
    }
    static void OnCompleted(void* cls, MHD_Connection*, void** requestContext, MHD_RequestTerminationCode) {
        auto* x = static_cast<HttpDaemon::Exchange*>(*requestContext);
        *requestContext = nullptr;
        if (x) static_cast<HttpDaemon*>(cls)->Completed(x);
    }
    static void OnConnection(void* cls, MHD_Connection* c, void** socketContext,
                             MHD_ConnectionNotificationCode code) {
        auto* self = static_cast<HttpDaemon*>(cls);
        if (code == MHD_CONNECTION_NOTIFY_STARTED)
            self->Opened(c, socketContext);
        else
            self->Closed(socketContext);
    }
    // Percent-decoding that keeps an escaped control character (%00 above all) as it was written, so
    // no decoded path or argument is cut short or carries one.
    static size_t Unescape(void*, MHD_Connection*, char* text) {
        char* out = text;
        for (const char* in = text; *in; ++in) {
            if (in[0] == '%' && in[1] && in[2]) {
                const int hi = HexValue(in[1]), lo = HexValue(in[2]);
                const int c = hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
                if (c >= 0x20 && c != 0x7f) {
                    *out++ = char(c);
                    in += 2;
                    continue;
                }
            }
            *out++ = *in;
        }
        *out = '\0';
        return size_t(out - text);
    }
    static MHD_Result CollectValue(void* cls, MHD_ValueKind, const char* key, const char* value) {
        static_cast<std::vector<std::pair<std::string, std::string>>*>(cls)->emplace_back(key ? key : "",
                                                                                          value ? value : "");
        return MHD_YES;
    }
};

HttpDaemon::HttpDaemon(HttpDaemonOptions options, Handler handler, ServerMetrics& metrics,
                       AccessLog* accessLog)
    : options_(options), handler_(std::move(handler)), metrics_(metrics), accessLog_(accessLog) {}

HttpDaemon::~HttpDaemon() {
    Stop();
}

bool HttpDaemon::Start(int listenFd, std::string* error) {
    listenFd_ = listenFd;
    const unsigned flags =
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME | MHD_USE_ITC | MHD_USE_ERROR_LOG;
    std::vector<MHD_OptionItem> items = {
        {MHD_OPTION_EXTERNAL_LOGGER, intptr_t(&HttpDaemonCallbacks::Log), this},
        {MHD_OPTION_LISTEN_SOCKET, listenFd, nullptr},
        {MHD_OPTION_CONNECTION_LIMIT, options_.maxConnections, nullptr},
        {MHD_OPTION_CONNECTION_TIMEOUT, options_.idleSeconds, nullptr},
        {MHD_OPTION_CONNECTION_MEMORY_LIMIT, intptr_t(ServerLimits::kConnectionMemoryBytes), nullptr},
        {MHD_OPTION_NOTIFY_COMPLETED, intptr_t(&HttpDaemonCallbacks::OnCompleted), this},
        {MHD_OPTION_NOTIFY_CONNECTION, intptr_t(&HttpDaemonCallbacks::OnConnection), this},
        {MHD_OPTION_UNESCAPE_CALLBACK, intptr_t(&HttpDaemonCallbacks::Unescape), this},
    };
    if (options_.maxConnectionsPerAddress > 0)
        items.push_back({MHD_OPTION_PER_IP_CONNECTION_LIMIT, options_.maxConnectionsPerAddress, nullptr});
    if (options_.threads > 1) items.push_back({MHD_OPTION_THREAD_POOL_SIZE, options_.threads, nullptr});
    items.push_back({MHD_OPTION_END, 0, nullptr});
    daemon_ = MHD_start_daemon(flags, 0, nullptr, nullptr, &HttpDaemonCallbacks::OnRequest, this,
                               MHD_OPTION_ARRAY, items.data(), MHD_OPTION_END);
    if (!daemon_) {
        if (error) *error = "the HTTP daemon did not start";
        return false;
    }
    reaper_ = std::thread([this] { Reap(); });
    return true;
}

void HttpDaemon::Quiesce() {
    quiescing_ = true;
    if (daemon_ && listenFd_ >= 0) {
        const MHD_socket fd = MHD_quiesce_daemon(daemon_);
        if (fd != MHD_INVALID_SOCKET) close(fd);
        listenFd_ = -1;
    }
}

bool HttpDaemon::WaitIdle(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (inFlight_ > 0) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void HttpDaemon::Stop() {
    if (daemon_) {
        MHD_stop_daemon(daemon_);
        daemon_ = nullptr;
        listenFd_ = -1;  // closed with the daemon
    }
    {
        std::lock_guard lock(reaperMutex_);
        stopping_ = true;
    }
    reaperWake_.notify_all();
    if (reaper_.joinable()) reaper_.join();
}

void HttpDaemon::Opened(MHD_Connection* c, void** socketContext) {
    auto* connection = new Connection;
    if (const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CONNECTION_FD))
        connection->fd = info->connect_fd;
    if (const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_CLIENT_ADDRESS))
        connection->address = AddressText(info->client_addr);
    // Small answers must not wait for an acknowledgement of the last one.
    const int on = 1;
    setsockopt(connection->fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    connection->deadlineNs = NowNs() + options_.requestSeconds * kNsPerSecond;
    *socketContext = connection;
    {
        std::lock_guard lock(connectionsMutex_);
        connections_.insert(connection);
    }
    metrics_.ConnectionOpened();
}

void HttpDaemon::Closed(void** socketContext) {
    auto* connection = static_cast<Connection*>(*socketContext);
    *socketContext = nullptr;
    if (!connection) return;
    {
        std::lock_guard lock(connectionsMutex_);
        connections_.erase(connection);
    }
    delete connection;
    metrics_.ConnectionClosed();
}

// Every fraction of a second: a connection past its deadline is shut down, which its event loop
// then sees as the client going away. (The library has an idle timeout only; a client dripping a
// byte a second is never idle.) Closing happens on the loop's thread, so the socket number cannot
// be reused under the shutdown: the connection leaves the set before its socket is closed.
void HttpDaemon::Reap() {
    std::unique_lock wake(reaperMutex_);
    while (!stopping_) {
        reaperWake_.wait_for(wake, std::chrono::milliseconds(100));
        const int64_t now = NowNs();
        std::lock_guard lock(connectionsMutex_);
        for (Connection* connection : connections_) {
            const int64_t deadline = connection->deadlineNs;
            if (connection->cut || deadline == 0 || now < deadline) continue;
            shutdown(connection->fd, SHUT_RDWR);
            connection->cut = true;
            metrics_.DeadlinePassed();
        }
    }
}

void HttpDaemon::Queue(Exchange& x, HttpReply reply) {
    if (x.answered) return;
    x.answered = true;
    MHD_Response* response = nullptr;
    if (reply.fileFd >= 0) {
        response = MHD_create_response_from_fd(reply.fileSize, reply.fileFd);
        if (!response) close(reply.fileFd);
        x.bytes = reply.fileSize;
    } else {
        response =
            MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
        x.bytes = reply.body.size();
    }
    if (!response) {
        x.status = 500;
        return;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, reply.contentType.c_str());
    for (const auto& [name, value] : reply.headers)
        MHD_add_response_header(response, name.c_str(), value.c_str());
    // A refusal before the body was read, and any answer while stopping, end the connection.
    if (quiescing_ || reply.status == 413 || reply.status == 431 || reply.status == 414)
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    x.status = reply.status;
    if (MHD_queue_response(x.mhd, unsigned(reply.status), response) != MHD_YES) x.status = 0;
    MHD_destroy_response(response);
}

bool HttpDaemon::Handle(MHD_Connection* c, const char* url, const char* method, const char* upload,
                        size_t* uploadSize, void** requestContext) {
    auto* x = static_cast<Exchange*>(*requestContext);
    if (!x) {
        x = new Exchange;
        x->daemon = this;
        x->mhd = c;
        x->startNs = NowNs();
        if (const MHD_ConnectionInfo* info = MHD_get_connection_info(c, MHD_CONNECTION_INFO_SOCKET_CONTEXT))
            x->connection = static_cast<Connection*>(info->socket_context);
        x->req.method = method;
        x->req.path = url;
        if (options_.routeOf) x->route = options_.routeOf(x->req.path);
        *requestContext = x;
        ++inFlight_;
        Begin(*x);
        return true;
    }
    if (x->answered && !x->deferred) {
        // Refused early: the rest of the body is not wanted, the connection closes after the answer.
        *uploadSize = 0;
        return true;
    }
    if (*uploadSize > 0) {
        if (x->overBytes > 0 || x->req.body.size() + *uploadSize > ServerLimits::kMaxBodyBytes) {
            // A body of unannounced length (chunked) ran over. The library takes an answer only
            // once the body has ended, so a modest overrun is read and thrown away to give the
            // client its 413; past the discard cap the connection is dropped (an announced length
            // gets its 413 before any byte).
            x->overBytes += *uploadSize;
            *uploadSize = 0;
            if (x->overBytes <= ServerLimits::kMaxDiscardedBodyBytes) return true;
            x->status = 0;
            x->answered = true;
            return false;
        }
        x->req.body.append(upload, *uploadSize);
        *uploadSize = 0;
        return true;
    }
    if (x->overBytes > 0) {
        Queue(*x, BodyTooLarge());
        return true;
    }
    if (x->deferred) {
        if (x->later) {
            x->deferred = false;
            x->answered = false;
            Queue(*x, std::move(*x->later));
        }
        return true;
    }
    // The request is whole: from now on the clock runs for its answer.
    if (x->connection) x->connection->deadlineNs = NowNs() + options_.responseSeconds * kNsPerSecond;
    handler_(*x);
    if (!x->answered && !x->deferred) Queue(*x, ErrorReply(500, "no answer"));
    return true;
}

// The request line and headers are in: what is too big is refused before any body is read.
void HttpDaemon::Begin(Exchange& x) {
    MHD_get_connection_values(x.mhd, MHD_HEADER_KIND, &HttpDaemonCallbacks::CollectValue, &x.req.headers);
    MHD_get_connection_values(x.mhd, MHD_GET_ARGUMENT_KIND, &HttpDaemonCallbacks::CollectValue, &x.req.query);
    size_t headerBytes = 0, targetBytes = x.req.path.size();
    for (const auto& [name, value] : x.req.headers)
        headerBytes += name.size() + value.size() + 4;
    for (const auto& [name, value] : x.req.query)
        targetBytes += name.size() + value.size() + 2;
    if (targetBytes > ServerLimits::kMaxTargetBytes)
        return Queue(x, ErrorReply(414, "the target is too long"));
    if (x.req.headers.size() > ServerLimits::kMaxHeaderCount || headerBytes > ServerLimits::kMaxHeaderBytes)
        return Queue(x, ErrorReply(431, "too many or too large headers"));
    const std::string length = x.req.Header("Content-Length");
    if (!length.empty()) {
        uint64_t n = 0;
        auto [end, ec] = std::from_chars(length.data(), length.data() + length.size(), n);
        if (ec != std::errc() || end != length.data() + length.size() || n > ServerLimits::kMaxBodyBytes)
            return Queue(x, BodyTooLarge());
    }
}

void HttpDaemon::Completed(Exchange* x) {
    const int64_t now = NowNs();
    const uint64_t micros = uint64_t(now - x->startNs) / 1000;
    metrics_.Request(x->route, x->status, micros);
    if (accessLog_)
        accessLog_->Write(x->connection ? x->connection->address : std::string("?"), x->req.method,
                          x->req.path, x->status, x->bytes, micros);
    // Waiting for the next request on a kept-alive connection: its clock starts now.
    if (x->connection) x->connection->deadlineNs = now + options_.requestSeconds * kNsPerSecond;
    delete x;
    --inFlight_;
}

}  // namespace server
