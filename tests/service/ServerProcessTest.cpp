#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "support/PostgresServer.h"
#include "support/Program.h"
#include "support/RawClient.h"
#include "support/RevenueRows.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using test_support::Program;
using test_support::RawClient;

std::string Form(const std::string& id) {
    return "platform=0&packagename=com.example.morphlet&ad_platform=applovin&ad_source=House%20Direct"
           "&ad_unit_name=00000000000000a1&ad_format=interstitial&currency=USD&value=0.03"
           "&appsflyer_id=" +
           id + "&firebase_id=";
}

// morphlet-server as a maker starts it, over a folder of this test.
struct ServerProcess {
    ServerProcess(const fs::path& root, std::vector<std::string> extra, int port = 0,
                  std::vector<std::string> prefix = {}) {
        std::vector<std::string> args = std::move(prefix);
        args.insert(args.end(), {MORPHLET_SERVER_BINARY, "--root", root.string(), "--port",
                                 std::to_string(port), "--access-log", (root / "access.log").string()});
        args.insert(args.end(), extra.begin(), extra.end());
        program = std::make_unique<Program>(args);
        const std::string first = program->ReadLine();
        const std::string prefixText = "listening on http://127.0.0.1:";
        if (first.rfind(prefixText, 0) == 0) this->port = std::stoi(first.substr(prefixText.size()));
    }
    std::unique_ptr<Program> program;
    int port = -1;
};

std::multiset<std::string> SqliteIds(const fs::path& db) {
    std::multiset<std::string> ids;
    for (const auto& row : test_support::RevenueRows(db.string()))
        ids.insert(row.at("appsflyer_id"));
    return ids;
}

std::multiset<std::string> PostgresIds(const test_support::PostgresServer& pg) {
    const auto rows = pg.Query("SELECT appsflyer_id FROM revenue");
    return {rows.begin(), rows.end()};
}

// Clients posting reports with ids of their own until stopped, keeping the ids acknowledged (200).
class ReportLoad {
public:
    ReportLoad(std::vector<int> ports, int clients) {
        for (int c = 0; c < clients; ++c)
            threads_.emplace_back([this, c, port = ports[size_t(c) % ports.size()]] {
                httplib::Client client("127.0.0.1", port);
                client.set_connection_timeout(1, 0);
                client.set_read_timeout(10, 0);
                for (int i = 0; !stop_; ++i) {
                    const std::string id = "c" + std::to_string(c) + "-" + std::to_string(i);
                    auto r =
                        client.Post("/api/firebase_analystic", Form(id), "application/x-www-form-urlencoded");
                    if (r && r->status == 200) {
                        std::lock_guard lock(mutex_);
                        acknowledged_.insert(id);
                    } else if (!r) {
                        std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    }
                }
            });
    }
    std::set<std::string> Finish() {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
        return acknowledged_;
    }

private:
    std::atomic<bool> stop_ = false;
    std::mutex mutex_;
    std::set<std::string> acknowledged_;
    std::vector<std::thread> threads_;
};

// Every acknowledged row is stored, and no row is stored twice.
void ExpectEveryAcknowledgedRowOnce(const std::set<std::string>& acknowledged,
                                    const std::multiset<std::string>& ids) {
    EXPECT_GT(acknowledged.size(), 0u);
    size_t missing = 0, twice = 0;
    for (const std::string& id : acknowledged)
        missing += ids.count(id) == 0;
    for (auto it = ids.begin(); it != ids.end(); it = ids.upper_bound(*it))
        twice += ids.count(*it) > 1;
    EXPECT_EQ(missing, 0u) << "acknowledged rows lost";
    EXPECT_EQ(twice, 0u) << "rows stored twice";
}

TEST(ServerProcess, HelpShowsEveryDefaultAndARefusedCommandLineExits2) {
    Program help({MORPHLET_SERVER_BINARY, "--help"});
    const std::string text = help.ReadRest();
    EXPECT_EQ(help.Wait(), 0);
    for (const char* expected :
         {"--port INT:INT in [0 - 65535]=8765", "--host TEXT=127.0.0.1", "sqlite:ROOT/revenue.db",
          "--access-log TEXT=-", "--request-timeout INT:INT in [1 - 3600]=10",
          "--idle-timeout INT:INT in [1 - 3600]=5", "--max-connections INT:INT in [1 - 1000000]=4096",
          "--max-connections-per-address INT:INT in [0 - 1000000]=64",
          "--backlog INT:INT in [1 - 65535]=1024", "--drain-timeout INT:INT in [0 - 3600]=10"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;

    test_support::TempDir dir;
    const std::vector<std::vector<std::string>> refused = {
        {MORPHLET_SERVER_BINARY},
        {MORPHLET_SERVER_BINARY, "--root", dir.Path().string(), "--port", "70000"},
        {MORPHLET_SERVER_BINARY, "--root", dir.Path().string(), "--no-such-option"},
        {MORPHLET_SERVER_BINARY, "--root", dir.Path().string(), "--threads", "many"},
    };
    for (const auto& args : refused) {
        SCOPED_TRACE(args.back());
        Program p(args);
        EXPECT_EQ(p.Wait(), 2);
    }
}

TEST(ServerProcess, ASecondServerOnTheSamePortExitsWithAClearMessage) {
    test_support::TempDir dir;
    ServerProcess first(dir.Path(), {});
    ASSERT_GT(first.port, 0);
    Program second(
        {MORPHLET_SERVER_BINARY, "--root", dir.Path().string(), "--port", std::to_string(first.port)}, true);
    const std::string said = second.ReadRest();
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(said.find("in use"), std::string::npos) << said;
    httplib::Client client("127.0.0.1", first.port);
    EXPECT_EQ(client.Post("/api/firebase_analystic", Form("a"), "application/x-www-form-urlencoded")->status,
              200);
}

// SIGTERM: no new connection is taken, the request in flight is answered and stored, the access
// log has its line, and the server ends cleanly.
TEST(ServerProcess, SigtermFinishesTheRequestsInFlight) {
    test_support::TempDir dir;
    ServerProcess server(dir.Path(), {});
    ASSERT_GT(server.port, 0);
    const std::string body = Form("in-flight");
    RawClient raw(server.port);
    ASSERT_TRUE(
        raw.Send("POST /api/firebase_analystic HTTP/1.1\r\nHost: x\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                 std::to_string(body.size()) + "\r\n\r\n" + body.substr(0, 10)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the head is in
    server.program->Signal(SIGTERM);
    bool refused = false;
    for (int i = 0; i < 100 && !refused; ++i) {
        RawClient late(server.port);
        refused = !late.connected();
        if (!refused) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(refused) << "new connections are still taken";
    ASSERT_TRUE(raw.Send(body.substr(10)));
    const std::string answer = raw.ReadAnswer();
    EXPECT_EQ(RawClient::Status(answer), 200) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
    EXPECT_EQ(server.program->Wait(), 0);
    EXPECT_EQ(SqliteIds(dir.Path() / "revenue.db").count("in-flight"), 1u);

    std::ifstream log(dir.Path() / "access.log");
    std::string line;
    ASSERT_TRUE(std::getline(log, line));
    // time, address, method, path, status, bytes, microseconds
    EXPECT_NE(line.find("Z 127.0.0.1 POST /api/firebase_analystic 200 11 "), std::string::npos) << line;
}

// A full disk: the commit fails as a whole, its requests get 503, every 200 before is stored, and
// the server goes on answering.
TEST(ServerProcess, AFullDiskAnswers503AndStoresNothingHalfWay) {
    test_support::TempDir dir;
    // Files of the server may not grow past 96 KiB: its write-ahead log soon hits that.
    ServerProcess server(dir.Path(), {}, 0, {"/usr/bin/prlimit", "--fsize=98304"});
    ASSERT_GT(server.port, 0);
    httplib::Client client("127.0.0.1", server.port);
    std::set<std::string> stored, refused;
    for (int i = 0; i < 5000 && refused.size() < 3; ++i) {
        const std::string id = "r" + std::to_string(i);
        auto r = client.Post("/api/firebase_analystic", Form(id), "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        ASSERT_TRUE(r->status == 200 || r->status == 503) << r->status;
        (r->status == 200 ? stored : refused).insert(id);
    }
    ASSERT_EQ(refused.size(), 3u) << "the disk never filled";
    EXPECT_EQ(client.Get("/remote-config")->status, 404);  // still answering
    server.program->Signal(SIGTERM);
    server.program->Wait();
    const auto ids = SqliteIds(dir.Path() / "revenue.db");
    EXPECT_EQ(ids, std::multiset<std::string>(stored.begin(), stored.end()));
}

// kill -9 in the middle of a load, again and again: what was acknowledged survives, once.
void KillUnderLoad(const fs::path& root, const std::vector<std::string>& database,
                   const std::function<std::multiset<std::string>()>& ids) {
    auto server = std::make_unique<ServerProcess>(root, database);
    ASSERT_GT(server->port, 0);
    const int port = server->port;
    ReportLoad load({port}, 6);
    for (int kill = 0; kill < 3; ++kill) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        server->program->Signal(SIGKILL);
        server->program->Wait();
        server = std::make_unique<ServerProcess>(root, database, port);
        ASSERT_EQ(server->port, port);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::set<std::string> acknowledged = load.Finish();
    server->program->Signal(SIGTERM);
    EXPECT_EQ(server->program->Wait(), 0);
    ExpectEveryAcknowledgedRowOnce(acknowledged, ids());
}

TEST(ServerProcess, KilledUnderLoadItKeepsEveryAcknowledgedRowInSqlite) {
    test_support::TempDir dir;
    KillUnderLoad(dir.Path(), {}, [&] { return SqliteIds(dir.Path() / "revenue.db"); });
}

TEST(ServerProcess, KilledUnderLoadItKeepsEveryAcknowledgedRowInPostgres) {
    test_support::PostgresServer pg;
    if (!pg.running()) GTEST_SKIP() << pg.error();
    test_support::TempDir dir;
    KillUnderLoad(dir.Path(), {"--database", pg.Url()}, [&] { return PostgresIds(pg); });
}

// Two servers behind one balancer share one PostgreSQL: the same table, every acknowledgement one
// row, and the same answers as over SQLite.
TEST(ServerProcess, TwoServersOnOnePostgresStoreEveryAcknowledgedRow) {
    test_support::PostgresServer pg;
    if (!pg.running()) GTEST_SKIP() << pg.error();
    test_support::TempDir a, b;
    ServerProcess first(a.Path(), {"--database", pg.Url()}), second(b.Path(), {"--database", pg.Url()});
    ASSERT_GT(first.port, 0);
    ASSERT_GT(second.port, 0);
    ReportLoad load({first.port, second.port}, 8);
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    const std::set<std::string> acknowledged = load.Finish();
    EXPECT_EQ(pg.Query("SELECT count(*) FROM revenue"),
              std::vector<std::string>{std::to_string(acknowledged.size())});
    ExpectEveryAcknowledgedRowOnce(acknowledged, PostgresIds(pg));

    httplib::Client client("127.0.0.1", second.port);
    auto bad =
        client.Post("/api/firebase_analystic", Form("x") + "&extra=1", "application/x-www-form-urlencoded");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 400);
    EXPECT_EQ(pg.Query("SELECT count(*) FROM revenue WHERE appsflyer_id = 'x'"),
              std::vector<std::string>{"0"});
    ASSERT_EQ(client.Post("/api/firebase_analystic", Form("x%27)%3B--"), "application/x-www-form-urlencoded")
                  ->status,
              200);
    EXPECT_EQ(
        pg.Query("SELECT ad_source || '|' || value || '|' || ad_format || '|' || (received_at LIKE '20%Z') "
                 "FROM revenue WHERE appsflyer_id = 'x'');--'"),
        std::vector<std::string>{"House Direct|0.03|interstitial|true"});
}

}  // namespace
