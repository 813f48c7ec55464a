/*
 * Checks the web client against HTTP and HTTPS servers run in the same process on loopback ports.
 * A test hands WebRequests a callback and then polls on its own thread until nothing is pending;
 * answers are expected inside that polling, while the servers' handlers run on other threads. The
 * fixture builds an engine, the client module and a local server afresh for each test. Forced
 * offline is global state that outlives a test, so the teardown clears it. Servers made inside a
 * test have to be stopped, and their threads joined, before it returns.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/net/Application.h"
#include "engine/net/WebRequests.h"
#include "support/TestCertificate.h"

using namespace engine;

namespace {

// Routes are registered before the listening thread starts, so no request can arrive ahead of its
// handler.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hi there", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // Chunked, so no length is announced up front.
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t offset, httplib::DataSink& sink) {
                                                 // The offset is tested after the write: blocks start
                                                 // at 0, 4096 and so on up to 69632, the first offset
                                                 // above 65536. That makes 18 blocks, 73728 bytes in
                                                 // all, well over the caps the tests set for this
                                                 // page.
                                                 std::string block(4096, 'x');
                                                 sink.write(block.data(), block.size());
                                                 if (offset > 64 * 1024) sink.done();
                                                 return true;
                                             });
        });
        server_.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            lastBody = req.body;
            lastType = req.get_header_value("Content-Type");
            res.set_content("ok", "text/plain");
        });
        server_.Get("/busy", [](const httplib::Request&, httplib::Response& res) {
            res.status = 429;
            res.set_header("Retry-After", "120");
            res.set_content("slow down", "text/plain");
        });
        server_.Get("/to-busy", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-First", "only here");
            res.set_redirect("/busy");
        });
        server_.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        // One request per connection, so stopping never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        // Binding happens on the constructing thread, so the port is known before a test can ask
        // for a Url.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Wait for the loop to run, so that a request, or a stop() soon after, meets a running
        // server.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalServer() {
        // Ends listen_after_bind(); the join below would otherwise wait for ever.
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Written on a server thread before the answer is sent; a test reads them once its callback
    // has run.
    std::string lastBody, lastType;

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class WebRequestsTest : public ::testing::Test {
protected:
    void TearDown() override { Application::SetForcedOffline(false); }
    // Turns one asynchronous request into a plain call: starts it, polls until the client is idle,
    // and returns a copy of the response. The callback holds references to locals, so it has to
    // run before this returns; a request that got no answer fails the test here.
    WebResponse Run(const std::function<void(WebRequests&, WebCallback)>& start) {
        WebResponse got;
        bool called = false;
        start(*web, [&](const WebResponse& r) {
            got = r;
            called = true;
        });
        web->PollUntilIdle(5000);
        EXPECT_TRUE(called);
        return got;
    }
    // Initialised in this order: the module needs the engine. The server, declared last, is
    // destroyed first.
    Engine engine;
    WebRequests* web = engine.AddModule<WebRequests>();
    LocalServer server;
};

TEST_F(WebRequestsTest, OutcomesOfRequests) {
    struct Case {
        std::string name;
        std::string url;
        size_t maxBytes;
        bool ok;
        long status;
        std::string body;
    };
    // A status of 0 means no HTTP answer was received at all. The refused redirect keeps the 302
    // of the last answer, and the oversized body keeps its 200 although the request fails: 73728
    // bytes against a cap of 16384.
    const std::vector<Case> cases = {
        {"plain get", server.Url("/hello"), 1 << 20, true, 200, "hi there"},
        {"missing page", server.Url("/nothing"), 1 << 20, false, 404, ""},
        {"body over the cap without a length", server.Url("/big"), 16 * 1024, false, 200, ""},
        {"redirect to a file address", server.Url("/redirect-file"), 1 << 20, false, 302, ""},
        {"not a web address", "file:///etc/passwd", 1 << 20, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebOptions o;
        o.maxBytes = c.maxBytes;
        auto r = Run([&](WebRequests& w, WebCallback cb) { w.Get(c.url, cb, o); });
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.status, c.status);
        if (c.ok) {
            EXPECT_EQ(r.body, c.body);
        } else {
            // A failed request has to say why; its body is not compared.
            EXPECT_FALSE(r.error.empty());
        }
    }
}

TEST_F(WebRequestsTest, FormPostEncodesFieldsInOrder) {
    auto r = Run([&](WebRequests& w, WebCallback cb) {
        w.PostForm(server.Url("/form"), {{"name", "a b&c"}, {"value", "1=2"}}, cb);
    });
    EXPECT_TRUE(r.ok);
    // The space becomes %20, not a plus sign. The & and = inside values are escaped, so only the
    // separators between fields stay bare.
    EXPECT_EQ(server.lastBody, "name=a%20b%26c&value=1%3D2");
    EXPECT_EQ(server.lastType, "application/x-www-form-urlencoded");
}

TEST_F(WebRequestsTest, HeadersAreThoseOfTheFinalAnswer) {
    auto r = Run([&](WebRequests& w, WebCallback cb) { w.Get(server.Url("/to-busy"), cb); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 429);
    // The server sends Retry-After, yet the lookup is in lower case. X-First was set only on the
    // 302 that led here, so finding it would mean that headers of both answers were mixed.
    EXPECT_EQ(r.headers["retry-after"], "120");
    EXPECT_EQ(r.headers.count("x-first"), 0u);
}

TEST_F(WebRequestsTest, OfflineFailsWithoutTouchingTheNetwork) {
    Application::SetForcedOffline(true);
    // The server is up and would answer this page, so the failure can only come from the forced
    // state.
    auto r = Run([&](WebRequests& w, WebCallback cb) { w.Get(server.Url("/hello"), cb); });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "offline");
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(WebRequestsTest, DownloadAppearsOnlyWhenComplete) {
    auto dir = std::filesystem::temp_directory_path() / ("morphlet-dl-" + std::to_string(::getpid()));
    // A folder left by an earlier process with the same id would spoil the checks on what exists.
    std::filesystem::remove_all(dir);
    // The folder "a" does not exist yet, so the download has to create it.
    auto good = (dir / "a" / "hello.txt").string();
    auto r = Run([&](WebRequests& w, WebCallback cb) { w.Download(server.Url("/hello"), good, cb); });
    ASSERT_TRUE(r.ok);
    std::ifstream in(good);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "hi there");

    auto bad = (dir / "big.bin").string();
    WebOptions o;
    // The first block of 4096 bytes already passes this cap, so the transfer fails part way.
    // Neither the target nor its ".part" file may remain.
    o.maxBytes = 1024;
    r = Run([&](WebRequests& w, WebCallback cb) { w.Download(server.Url("/big"), bad, cb, o); });
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(std::filesystem::exists(bad));
    EXPECT_FALSE(std::filesystem::exists(bad + ".part"));
    std::filesystem::remove_all(dir);
}

TEST_F(WebRequestsTest, NoTimeoutStillEndsInBoundedTime) {
    // A server that accepts the request and never answers.
    httplib::Server silent;
    std::mutex gate;
    std::condition_variable release;
    bool released = false;
    silent.Get("/hang", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(gate);
        // Holds the answer back until the test lets go; the 30 seconds keep a handler from waiting
        // for ever.
        release.wait_for(lock, std::chrono::seconds(30), [&] { return released; });
        res.set_content("late", "text/plain");
    });
    const int port = silent.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { silent.listen_after_bind(); });
    while (!silent.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // Both at once: each would wait for ever if "no timeout" reached libcurl as it is.
    const long asked[] = {0L, -1L};
    // Declared outside the loop because the callbacks write here during the polling below. The
    // index is captured by value, as the loop variable is gone by then.
    WebResponse got[2];
    bool called[2] = {false, false};
    for (int i = 0; i < 2; ++i) {
        WebOptions o;
        o.timeoutMs = asked[i];
        web->Get(
            "http://127.0.0.1:" + std::to_string(port) + "/hang",
            [&, i](const WebResponse& r) {
                got[i] = r;
                called[i] = true;
            },
            o);
    }
    // Both requests have to end by the default timeout; the extra five seconds are slack for the
    // polling.
    web->PollUntilIdle(WebOptions::kDefaultTimeoutMs + 5000);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(asked[i]);
        EXPECT_TRUE(called[i]) << "the request was still waiting";
        EXPECT_FALSE(got[i].ok);
        // Leaves out the first letter to match both "Timeout" and "timeout".
        EXPECT_NE(got[i].error.find("imeout"), std::string::npos) << got[i].error;
    }
    {
        // Set under the lock, so a handler between its check and its wait cannot miss the change.
        // Both handlers may be waiting, hence notify_all, and they are let go before the server is
        // stopped and joined.
        std::lock_guard lock(gate);
        released = true;
    }
    release.notify_all();
    silent.stop();
    thread.join();
}

TEST_F(WebRequestsTest, AnHttpsRequestIsNeverRedirectedToPlainHttp) {
    TestCertificate cert;
    httplib::SSLServer tls(cert.CertPath().c_str(), cert.KeyPath().c_str());
    // Asserted before the thread starts: a failed ASSERT returns at once, and destroying a thread
    // that is still joinable ends the program.
    ASSERT_TRUE(tls.is_valid());
    const std::string plain = server.Url("/hello");
    tls.Get("/to-http", [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(plain); });
    tls.Get("/hello",
            [](const httplib::Request&, httplib::Response& res) { res.set_content("secure", "text/plain"); });
    tls.Get("/to-https",
            [&](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    tls.set_keep_alive_max_count(1);
    const int port = tls.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string base = "https://127.0.0.1:" + std::to_string(port);
    WebOptions o;
    // Lets the client accept the test's own certificate, so a refusal below is about the redirect
    // and not about TLS.
    o.caBundle = cert.BundlePath();

    auto refused = Run([&](WebRequests& w, WebCallback cb) { w.Get(base + "/to-http", cb, o); });
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.status, 302);
    EXPECT_NE(refused.body, "hi there") << "the plain page was fetched";
    // The counterpart: a redirect that stays on HTTPS is followed, which shows that the first one
    // was refused for its target and not because redirects are off.
    auto followed = Run([&](WebRequests& w, WebCallback cb) { w.Get(base + "/to-https", cb, o); });
    EXPECT_TRUE(followed.ok) << followed.error;
    EXPECT_EQ(followed.body, "secure");
    tls.stop();
    thread.join();
}

// Whether it is on its way or has already failed before reaching the network, a cancelled request
// never calls back.
TEST_F(WebRequestsTest, CancelledRequestNeverCallsBack) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("morphlet-cancel-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // An ordinary file where the last case needs a folder, so the parent of "file/x" cannot be
    // created.
    std::ofstream(dir / "file") << "not a folder";
    const struct {
        const char* name;
        bool offline;
        std::function<uint64_t(WebCallback)> start;
    } cases[] = {
        {"on its way", false, [&](WebCallback cb) { return web->Get(server.Url("/hello"), cb); }},
        {"offline", true, [&](WebCallback cb) { return web->Get(server.Url("/hello"), cb); }},
        {"not a web address", false, [&](WebCallback cb) { return web->Get("file:///etc/passwd", cb); }},
        {"a download with nowhere to go", false,
         [&](WebCallback cb) {
             return web->Download(server.Url("/hello"), (dir / "file" / "x").string(), cb);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::SetForcedOffline(c.offline);
        bool called = false;
        const uint64_t id = c.start([&](const WebResponse&) { called = true; });
        // The id is known only once the start has returned. A request that fails at once must
        // therefore keep its answer for a later poll; calling back from inside Get or Download
        // would leave nothing to cancel.
        web->Cancel(id);
        web->PollUntilIdle(5000);
        EXPECT_FALSE(called);
        EXPECT_EQ(web->pendingCount(), 0u);
    }
    std::filesystem::remove_all(dir);
}

// A callback that throws is logged; the requests answered with it still get their answers and
// none is left behind.
TEST_F(WebRequestsTest, AThrowingCallbackCostsTheOthersNothing) {
    // Offline, the three requests fail without the network, so a single OnWebPoll can answer them
    // together and in order.
    Application::SetForcedOffline(true);
    std::vector<std::string> answered;
    for (const char* name : {"first", "second", "third"})
        web->Get(server.Url("/hello"), [&answered, name](const WebResponse&) {
            answered.push_back(name);
            // Thrown after the name is recorded, so the first request counts as answered too.
            if (answered.size() == 1) throw std::runtime_error("the caller's fault");
        });
    engine::Debug::StartCapture();
    EXPECT_NO_THROW(web->OnWebPoll());
    EXPECT_TRUE(engine::Debug::CapturedContains("the caller's fault"));
    engine::Debug::StopCapture();
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "second", "third"}));

    // The same again with real transfers, where the answers come from PollUntilIdle.
    Application::SetForcedOffline(false);
    bool later = false;
    web->Get(server.Url("/hello"), [](const WebResponse&) { throw std::runtime_error("again"); });
    web->Get(server.Url("/hello"), [&](const WebResponse&) { later = true; });
    EXPECT_NO_THROW(web->PollUntilIdle(5000));
    EXPECT_TRUE(later);
    EXPECT_EQ(web->pendingCount(), 0u);
}

}  // namespace
