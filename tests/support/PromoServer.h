/*
 * Serves a settable JSON feed and a set of named files over HTTP from a background thread, while
 * the test thread swaps that content and reads the counts. Route handlers and public methods share
 * the content and counters under one mutex, so Set may be called while requests are arriving. The
 * constructor returns once the server is running; the destructor stops it before joining the
 * thread.
 */
#pragma once

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace test_support {

// A promotion server on a loopback port, as the maker's would answer: the feed and the creatives
// it is given, with a count of the requests for each.
class PromoServer {
public:
    PromoServer() {
        server_.Get("/api/cross_promotion", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            ++feedHits;
            lastQuery = req.params.count("PackageName") ? req.get_param_value("PackageName") : "";
            res.set_content(feed, "application/json");
        });
        server_.Get(R"(/promotion/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            const std::string name = req.matches[1].str();
            // Counted before the lookup, so a request that ends in 404 shows up in Hits too.
            ++hits[name];
            auto it = files.find(name);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        // Each connection closes after one answer, so no worker stays waiting on an idle client.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() acts only on a running server; without this wait, a quick destructor could miss
        // it and then block in join().
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~PromoServer() {
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Creative(const std::string& name) const { return Base() + "/promotion/" + name; }
    void Set(std::string feedText, std::map<std::string, std::string> creatives) {
        std::lock_guard lock(mutex_);
        feed = std::move(feedText);
        files = std::move(creatives);
    }
    int Hits(const std::string& name) {
        std::lock_guard lock(mutex_);
        // Indexing adds a zero entry for a name not requested yet, so this method changes the map
        // and needs the lock.
        return hits[name];
    }
    int FeedHits() {
        std::lock_guard lock(mutex_);
        return feedHits;
    }
    std::string LastQuery() {
        std::lock_guard lock(mutex_);
        return lastQuery;
    }

private:
    std::mutex mutex_;
    std::string feed;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
    int feedHits = 0;
    std::string lastQuery;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace test_support
