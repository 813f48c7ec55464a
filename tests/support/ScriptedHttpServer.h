#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace test_support {

// An in-process HTTP server on a free loopback port whose answer to GET /remote-config the test
// sets; it counts the requests it has had.
class ScriptedHttpServer {
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    ScriptedHttpServer() {
        server_.Get("/remote-config", [this](const httplib::Request& req, httplib::Response& res) {
            ++requests_;
            if (handler_) handler_(req, res);
        });
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~ScriptedHttpServer() {
        server_.stop();
        thread_.join();
    }
    // Set before the request it answers; the server thread reads it.
    void Answer(Handler handler) { handler_ = std::move(handler); }
    void AnswerJson(const std::string& body, int status = 200) {
        Answer([body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int requests() const { return requests_; }

private:
    httplib::Server server_;
    Handler handler_;
    std::atomic<int> requests_ = 0;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace test_support
