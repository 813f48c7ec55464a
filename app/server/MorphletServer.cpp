#include "app/server/MorphletServer.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/server/PromotionRoute.h"
#include "app/server/RemoteConfigRoute.h"
#include "app/server/RevenueRoute.h"
#include "app/server/RevenueStore.h"
#include "app/server/ServerLimits.h"
#include "app/server/ServerReply.h"

namespace server {

MorphletServer::MorphletServer(ServerOptions options)
    : options_(std::move(options)),
      http_(std::make_unique<httplib::Server>()),
      store_(std::make_unique<RevenueStore>()) {}

MorphletServer::~MorphletServer() {
    Stop();
}

std::string MorphletServer::Url() const {
    const bool v6 = options_.host.find(':') != std::string::npos;
    return "http://" + (v6 ? "[" + options_.host + "]" : options_.host) + ":" + std::to_string(port_);
}

bool MorphletServer::Bind(std::string* error) {
    std::error_code ec;
    if (options_.root.empty() || !std::filesystem::is_directory(options_.root, ec)) {
        if (error) *error = "the root folder '" + options_.root + "' does not exist";
        return false;
    }
    if (!store_->Open(options_.root + "/revenue.db", error)) return false;

    httplib::Server& http = *http_;
    http.set_payload_max_length(ServerLimits::kMaxBodyBytes);
    http.set_read_timeout(ServerLimits::kSocketTimeoutSeconds, 0);
    http.set_write_timeout(ServerLimits::kSocketTimeoutSeconds, 0);
    http.set_keep_alive_timeout(ServerLimits::kKeepAliveSeconds);
    http.set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr ep) {
        std::string why = "unknown error";
        try {
            if (ep) std::rethrow_exception(ep);
        } catch (const std::exception& ex) {
            why = ex.what();
        } catch (...) {
        }
        std::fprintf(stderr, "morphlet-server: request failed: %s\n", why.c_str());
        ReplyError(res, 500, "internal error");
    });
    RemoteConfigRoute::Register(http, options_.root);
    RevenueRoute::Register(http, *store_);
    PromotionRoute::Register(http, options_.root);

    if (options_.port == 0) {
        port_ = http.bind_to_any_port(options_.host);
    } else if (options_.port > 0 && options_.port < 65536 &&
               http.bind_to_port(options_.host, options_.port)) {
        port_ = options_.port;
    } else {
        port_ = -1;
    }
    if (port_ <= 0) {
        if (error) *error = "cannot listen on " + options_.host + ":" + std::to_string(options_.port);
        return false;
    }
    return true;
}

bool MorphletServer::Run() {
    return http_->listen_after_bind();
}

void MorphletServer::Start() {
    thread_ = std::thread([this] { http_->listen_after_bind(); });
    while (!http_->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void MorphletServer::Stop() {
    if (http_) http_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace server
