#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

#include "support/MakerServer.h"
#include "support/RawClient.h"
#include "support/RevenueRows.h"

namespace {

using test_support::RawClient;

const std::string kGoodForm =
    "platform=0&packagename=com.example.morphlet&ad_platform=applovin&ad_source=House%20Direct"
    "&ad_unit_name=00000000000000a1&ad_format=interstitial&currency=USD&value=0.03"
    "&appsflyer_id=abc&firebase_id=";

std::string Post(const std::string& headers) {
    return "POST /api/firebase_analystic HTTP/1.1\r\nHost: x\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\n" +
           headers;
}

class ServerLimitsTest : public ::testing::Test {
protected:
    void Start(server::ServerOptions o = {}) {
        maker_ = std::make_unique<test_support::MakerServer>(o);
        ASSERT_TRUE(maker_->running()) << maker_->error();
    }
    size_t Rows() const { return test_support::RevenueRows((maker_->root() / "revenue.db").string()).size(); }
    // A plain request from a plain client is answered whatever the others do.
    void ExpectServed() {
        httplib::Client client("127.0.0.1", maker_->port());
        auto r = client.Post("/api/firebase_analystic", kGoodForm, "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    std::unique_ptr<test_support::MakerServer> maker_;
};

// Each limit is refused as soon as it is passed: no body is read past a refused head, and the
// connection is closed after the refusal.
TEST_F(ServerLimitsTest, OversizedHeadsAreRefusedBeforeTheirBody) {
    Start();
    std::string manyHeaders;
    for (int i = 0; i < 65; ++i)
        manyHeaders += "X-H" + std::to_string(i) + ": v\r\n";
    struct Case {
        const char* name;
        std::string head;
        int status;
    };
    const Case cases[] = {
        {"65 headers", Post(manyHeaders + "Content-Length: 3\r\n\r\n"), 431},
        {"a 9 KiB header", Post("X-Big: " + std::string(9000, 'a') + "\r\nContent-Length: 3\r\n\r\n"), 431},
        {"a 40 KiB header", Post("X-Big: " + std::string(40000, 'a') + "\r\nContent-Length: 3\r\n\r\n"), 431},
        {"a 3 KB target", "GET /remote-config?" + std::string(3000, 'q') + " HTTP/1.1\r\nHost: x\r\n\r\n",
         414},
        {"a 40 KB request line", "GET /" + std::string(40000, 'q') + " HTTP/1.1\r\nHost: x\r\n\r\n", 414},
        {"a 20 KB body announced", Post("Content-Length: 20000\r\n\r\n"), 413},
        {"a 1 GiB body announced", Post("Content-Length: 1073741824\r\n\r\n"), 413},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RawClient raw(maker_->port());
        ASSERT_TRUE(raw.connected());
        raw.Send(c.head);  // the body is never sent: the answer must not wait for it
        const std::string answer = raw.ReadAll();
        EXPECT_EQ(RawClient::Status(answer), c.status) << answer.substr(0, 200);
        EXPECT_TRUE(raw.closed());
    }
    EXPECT_EQ(Rows(), 0u);
    ExpectServed();
    // The refusals the server itself made are counted under their route (those of the library's
    // own buffer, the 40 KB cases, are not seen by the server).
    httplib::Client client("127.0.0.1", maker_->port());
    const std::string metrics = client.Get("/metrics")->body;
    for (const char* line :
         {R"(morphlet_http_requests_total{route="/api/firebase_analystic",status="413"} 2)",
          R"(morphlet_http_requests_total{route="/api/firebase_analystic",status="431"} 2)",
          R"(morphlet_http_requests_total{route="/remote-config",status="414"} 1)"})
        EXPECT_NE(metrics.find(line), std::string::npos) << line << " in\n" << metrics;
}

// A chunked body announces no length: a modest overrun is read to its end and answered 413, a
// huge one is cut off long before the client is done; nothing of either is stored.
TEST_F(ServerLimitsTest, AChunkedBodyPastTheCapIsRefused) {
    Start();
    const std::string chunk = "400\r\n" + std::string(1024, 'a') + "\r\n";
    {
        RawClient raw(maker_->port());
        std::string request = Post("Transfer-Encoding: chunked\r\n\r\n");
        for (int i = 0; i < 20; ++i)
            request += chunk;
        ASSERT_TRUE(raw.Send(request + "0\r\n\r\n"));
        const std::string answer = raw.ReadAll();
        EXPECT_EQ(RawClient::Status(answer), 413) << answer.substr(0, 200);
        EXPECT_TRUE(raw.closed());
    }
    {
        RawClient raw(maker_->port());
        ASSERT_TRUE(raw.Send(Post("Transfer-Encoding: chunked\r\n\r\n")));
        size_t sent = 0;
        while (sent < 64u * 1024 * 1024 && raw.Send(chunk))
            sent += 1024;
        EXPECT_LT(sent, 64u * 1024 * 1024) << "the server read a 64 MiB body";
    }
    EXPECT_EQ(Rows(), 0u);
    ExpectServed();
}

// A client that drips its request a byte at a time is closed at the request deadline, and meanwhile
// the others are answered.
TEST_F(ServerLimitsTest, ADrippingClientIsClosedAtTheRequestDeadline) {
    server::ServerOptions o;
    o.requestSeconds = 1;
    o.idleSeconds = 1;
    Start(o);
    const std::string request =
        Post("Content-Length: " + std::to_string(kGoodForm.size()) + "\r\n\r\n") + kGoodForm;
    RawClient raw(maker_->port());
    bool cut = false;
    size_t i = 0;
    for (; i < request.size() && !cut; ++i) {
        cut = !raw.Send(request.substr(i, 1));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (i == 5) ExpectServed();
    }
    if (!cut) {  // the last bytes may have gone into the socket's buffer: then the answer tells
        const std::string answer = raw.ReadAll();
        cut = answer.empty() && raw.closed();
    }
    EXPECT_TRUE(cut) << "the whole request of " << request.size() << " bytes went through";
    EXPECT_EQ(Rows(), 1u);  // only the plain client's row
}

TEST_F(ServerLimitsTest, AnIdleKeptAliveConnectionIsClosed) {
    server::ServerOptions o;
    o.idleSeconds = 1;
    Start(o);
    RawClient raw(maker_->port(), "127.0.0.1", 10000);
    ASSERT_TRUE(raw.Send("GET /remote-config HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(RawClient::Status(raw.ReadAnswer()), 404);
    EXPECT_EQ(raw.ReadAll(), "");  // silence until the server closes
    EXPECT_TRUE(raw.closed());
}

// One address holds a few connections at most; past that a new one is closed at once, while another
// address is served.
TEST_F(ServerLimitsTest, ConnectionsPerAddressAreCapped) {
    server::ServerOptions o;
    o.maxConnectionsPerAddress = 3;
    Start(o);
    std::vector<std::unique_ptr<RawClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<RawClient>(maker_->port(), "127.0.0.3"));
        ASSERT_TRUE(held.back()->Send("GET /remote-config HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(RawClient::Status(held.back()->ReadAnswer()), 404);
    }
    RawClient fourth(maker_->port(), "127.0.0.3");
    fourth.Send("GET /remote-config HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(fourth.ReadAll(), "");
    EXPECT_TRUE(fourth.closed());
    RawClient other(maker_->port(), "127.0.0.4");
    ASSERT_TRUE(other.Send("GET /remote-config HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(RawClient::Status(other.ReadAnswer()), 404);
}

// At the cap in all the server takes no more connections: a new one waits in the listen backlog,
// unanswered, until one of those held closes.
TEST_F(ServerLimitsTest, PastTheCapInAllANewConnectionWaitsItsTurn) {
    server::ServerOptions o;
    o.maxConnections = 3;
    o.threads = 1;  // the cap is shared out between event loops
    Start(o);
    std::vector<std::unique_ptr<RawClient>> held;
    for (const char* from : {"127.0.0.5", "127.0.0.6", "127.0.0.7"}) {
        held.push_back(std::make_unique<RawClient>(maker_->port(), from));
        ASSERT_TRUE(held.back()->Send("GET /remote-config HTTP/1.1\r\nHost: x\r\n\r\n"));
        EXPECT_EQ(RawClient::Status(held.back()->ReadAnswer()), 404);
    }
    RawClient waiting(maker_->port(), "127.0.0.8", 500);
    ASSERT_TRUE(waiting.Send("GET /remote-config HTTP/1.1\r\nHost: x\r\n\r\n"));
    EXPECT_EQ(waiting.ReadHead(), "");
    EXPECT_FALSE(waiting.closed());
    held.pop_back();
    std::string answer;
    for (int i = 0; i < 20 && answer.empty(); ++i)
        answer = waiting.ReadAnswer();
    EXPECT_EQ(RawClient::Status(answer), 404) << answer;
}

// Kept alive, one connection carries request after request, each answered whole.
TEST_F(ServerLimitsTest, AKeptAliveConnectionCarriesManyRequests) {
    Start();
    RawClient raw(maker_->port());
    const std::string request =
        Post("Content-Length: " + std::to_string(kGoodForm.size()) + "\r\n\r\n") + kGoodForm;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(raw.Send(request));
        const std::string answer = raw.ReadAnswer();
        EXPECT_EQ(RawClient::Status(answer), 200) << answer;
        EXPECT_EQ(answer.substr(answer.size() - 11), R"({"ok":true})");
    }
}

}  // namespace
