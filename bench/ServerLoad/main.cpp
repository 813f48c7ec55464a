// server-load: morphlet-server under the traffic it must face, side by side in one run, every server
// pinned to the same cores and the load on others; loopback only, bounded in count and time.
//   1. 50 keep-alive clients posting reports: requests per second and latency against nginx
//      answering `return 204;` to the same requests (goal: at least half of nginx's rate).
//   2. 1 000 clients dripping a byte a second: how much later a plain request is answered
//      (goal: under 100 ms).
//   3. A 1 GiB chunked upload: how much of it is read, how much the server's memory grows
//      (goal: under 16 MiB).
//   4. 50 kill -9 under load, on SQLite and on PostgreSQL: acknowledged rows lost, rows stored twice
//      (goal: none).
//   5. Two servers on one PostgreSQL under load: rows against acknowledgements (goal: equal).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <thread>

#include "LoadClient.h"
#include "Processes.h"
#include "support/PostgresServer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace server_load;
using Clock = std::chrono::steady_clock;

struct Setup {
    std::string serverCores = "2,3", loadCores = "4,5";
    std::string parts = "12345";
    double seconds = 5;
    int kills = 50;
    fs::path dir;
    std::string binary;
};

std::unique_ptr<PinnedProcess> StartServer(const Setup& s, const std::string& name, int port,
                                           std::vector<std::string> extra = {}, const fs::path& base = {}) {
    const fs::path root = (base.empty() ? s.dir : base) / name;
    fs::create_directories(root);
    std::ofstream(root / "remote-config.json") << R"({"config_show_rate_game": 2})";
    std::vector<std::string> args = {s.binary,
                                     "--root",
                                     root.string(),
                                     "--port",
                                     std::to_string(port),
                                     "--access-log",
                                     (root / "access.log").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    auto p = std::make_unique<PinnedProcess>(s.serverCores, args, true, (root / "server.log").string());
    if (p->port() <= 0) {
        std::fprintf(stderr, "server-load: morphlet-server did not start (see %s)\n",
                     (root / "server.log").c_str());
        return nullptr;
    }
    return p;
}

std::unique_ptr<PinnedProcess> StartNginx(const Setup& s, int* port) {
    const fs::path root = s.dir / "nginx";
    fs::create_directories(root / "tmp");
    *port = FreePort();
    std::ofstream(root / "nginx.conf")
        << "worker_processes 2;\ndaemon off;\npid " << (root / "nginx.pid").string() << ";\nerror_log "
        << (root / "error.log").string()
        << ";\nevents { worker_connections 4096; }\nhttp {\n access_log off;\n"
        << " client_body_temp_path " << (root / "tmp").string() << ";\n"
        << " server { listen 127.0.0.1:" << *port
        << " reuseport; keepalive_requests 1000000; location / { return 204; } }\n}\n";
    auto p = std::make_unique<PinnedProcess>(
        s.serverCores,
        std::vector<std::string>{"/usr/sbin/nginx", "-p", root.string(), "-c", (root / "nginx.conf").string(),
                                 "-e", (root / "error.log").string()},
        false, (root / "stderr.log").string());
    if (!WaitForPort(*port)) {
        std::fprintf(stderr, "server-load: nginx did not start (see %s)\n", (root / "error.log").c_str());
        return nullptr;
    }
    return p;
}

LoadResult Load(int port, double seconds, bool keep = false, const std::string& prefix = "load",
                const std::atomic<bool>* stop = nullptr, int connections = 50) {
    LoadOptions o;
    o.port = port;
    o.seconds = seconds;
    o.keepAcknowledged = keep;
    o.idPrefix = prefix;
    o.stop = stop;
    o.connections = connections;
    return RunLoad(o);
}

void PrintLoad(const char* name, LoadResult& r) {
    std::printf("  %-34s %9.0f req/s   p50 %6.2f ms   p99 %6.2f ms   max %7.2f ms   failed %llu\n", name,
                r.PerSecond(), r.Percentile(50), r.Percentile(99), r.Percentile(100),
                static_cast<unsigned long long>(r.failed));
}

std::multiset<std::string> SqliteIds(const fs::path& db) {
    std::multiset<std::string> ids;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(handle, "SELECT appsflyer_id FROM revenue", -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
            ids.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(handle);
    return ids;
}

// Acknowledged ids missing from the store, and ids stored more than once.
std::pair<size_t, size_t> Compare(const std::vector<std::string>& acknowledged,
                                  const std::multiset<std::string>& ids) {
    size_t missing = 0, twice = 0;
    for (const std::string& id : acknowledged)
        missing += ids.count(id) == 0;
    for (auto it = ids.begin(); it != ids.end(); it = ids.upper_bound(*it))
        twice += ids.count(*it) > 1;
    return {missing, twice};
}

// What one durable commit costs on this disk at least: a 4 KiB append and fdatasync.
double SyncMs(const fs::path& dir) {
    const fs::path file = dir / "sync-probe";
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const std::string page(4096, 'x');
    const auto start = Clock::now();
    for (int i = 0; i < 100; ++i)
        if (write(fd, page.data(), page.size()) < 0 || fdatasync(fd) != 0) break;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / 100;
    close(fd);
    fs::remove(file);
    return ms;
}

// The servers take turns, three rounds, so a busy moment of the machine falls on all of them; each
// line is the round of median rate.
void Throughput(const Setup& s) {
    std::printf(
        "1. 50 keep-alive clients posting reports, %.0f s a turn, 3 rounds, servers on cores %s, load on "
        "%s\n",
        s.seconds, s.serverCores.c_str(), s.loadCores.c_str());
    std::printf("  (one append + fdatasync on this disk takes %.2f ms now)\n", SyncMs(s.dir));
    test_support::TempDir shm("morphlet-load");
    const fs::path memory =
        fs::exists("/dev/shm") ? fs::path("/dev/shm") / shm.Path().filename() : fs::path();
    if (!memory.empty()) fs::create_directories(memory);
    struct Contender {
        std::string name;
        std::unique_ptr<PinnedProcess> process;
        int port = 0, clients = 50;
        fs::path db;
        std::vector<LoadResult> rounds;
    };
    std::vector<Contender> all;
    {
        Contender nginx;
        nginx.name = "nginx, return 204";
        nginx.process = StartNginx(s, &nginx.port);
        if (nginx.process) all.push_back(std::move(nginx));
    }
    auto addServer = [&](const char* name, const fs::path& base, int clients) {
        Contender c;
        c.name = name;
        const std::string folder = "throughput-" + std::to_string(all.size());
        c.process = StartServer(s, folder, 0, {}, base);
        if (!c.process) return;
        c.port = c.process->port();
        c.clients = clients;
        c.db = base / folder / "revenue.db";
        all.push_back(std::move(c));
    };
    addServer("morphlet-server, SQLite FULL, disk", s.dir, 50);
    if (!memory.empty()) addServer("morphlet-server, SQLite, tmpfs", memory, 50);
    addServer("morphlet-server, disk, 500 clients", s.dir, 500);
    for (Contender& c : all)
        Load(c.port, 0.5, false, "warm", nullptr, c.clients);
    for (int round = 0; round < 3; ++round)
        for (Contender& c : all)
            c.rounds.push_back(
                Load(c.port, s.seconds, false, "r" + std::to_string(round), nullptr, c.clients));
    double nginxRate = 0;
    for (Contender& c : all) {
        std::sort(c.rounds.begin(), c.rounds.end(),
                  [](const LoadResult& a, const LoadResult& b) { return a.PerSecond() < b.PerSecond(); });
        LoadResult& median = c.rounds[1];
        PrintLoad(c.name.c_str(), median);
        if (c.db.empty()) {
            nginxRate = median.PerSecond();
            continue;
        }
        uint64_t acknowledged = 0;
        for (const LoadResult& r : c.rounds)
            acknowledged += r.ok;
        const size_t rows = SqliteIds(c.db).size();
        std::printf(
            "  %-34s %9.0f %% of nginx; rounds %.0f / %.0f / %.0f req/s; %zu rows for %llu acknowledged + "
            "warm-up\n",
            "", nginxRate > 0 ? 100 * median.PerSecond() / nginxRate : 0, c.rounds[0].PerSecond(),
            c.rounds[1].PerSecond(), c.rounds[2].PerSecond(), rows,
            static_cast<unsigned long long>(acknowledged));
    }
    if (!memory.empty()) fs::remove_all(memory);
}

// Connections that send one byte a second of a request that never ends, opened again when cut,
// each from its own loopback address (so no per-address cap helps).
class Drippers {
public:
    Drippers(int port, int count) : thread_([this, port, count] { Run(port, count); }) {}
    ~Drippers() {
        stop_ = true;
        thread_.join();
    }
    int open() const { return open_; }
    int cut() const { return cut_; }

private:
    static int Connect(int port, int i) {
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        from.sin_addr.s_addr =
            htonl((127u << 24) | (1u << 16) | (uint32_t(i / 250) << 8) | uint32_t(i % 250 + 1));
        bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }
    void Run(int port, int count) {
        const std::string request =
            "POST /api/firebase_analystic HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n";
        std::vector<int> fds(size_t(count), -1);
        std::vector<size_t> at(size_t(count), 0);
        while (!stop_) {
            const auto round = Clock::now();
            int open = 0;
            for (int i = 0; i < count && !stop_; ++i) {
                int& fd = fds[size_t(i)];
                if (fd < 0) {
                    fd = Connect(port, i);
                    at[size_t(i)] = 0;
                }
                if (fd < 0) continue;
                const char c = request[at[size_t(i)] % request.size()];
                if (send(fd, &c, 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
                    close(fd);
                    fd = -1;
                    ++cut_;
                    continue;
                }
                ++at[size_t(i)];
                ++open;
            }
            open_ = open;
            std::this_thread::sleep_until(round + std::chrono::seconds(1));
        }
        for (int fd : fds)
            if (fd >= 0) close(fd);
    }
    std::atomic<bool> stop_ = false;
    std::atomic<int> open_ = 0, cut_ = 0;
    std::thread thread_;
};

// Plain requests one after another (a report, then the configuration), each on a new connection
// and timed from the connect to the end of its answer.
std::vector<double> Probe(int port, int count) {
    std::vector<double> ms;
    for (int i = 0; i < count; ++i) {
        const bool post = i % 2 == 0;
        const std::string body = ReportForm("probe-" + std::to_string(i));
        const std::string request =
            post ? "POST /api/firebase_analystic HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
                   "application/x-www-form-urlencoded\r\nContent-Length: " +
                       std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body
                 : "GET /remote-config HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        const auto start = Clock::now();
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        bool ok = connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
                  send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size());
        std::string answer;
        char buf[4096];
        for (ssize_t n; ok && (n = recv(fd, buf, sizeof buf, 0)) > 0;)
            answer.append(buf, size_t(n));
        close(fd);
        if (answer.rfind("HTTP/1.1 200", 0) == 0)
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    std::sort(ms.begin(), ms.end());
    if (ms.empty()) ms.push_back(-1);
    return ms;
}

void SlowClients(const Setup& s) {
    std::printf("2. 1 000 clients dripping a byte a second (each from its own loopback address)\n");
    auto server = StartServer(s, "slow", 0);
    if (!server) return;
    auto quiet = Probe(server->port(), 300);
    double before[3] = {quiet[quiet.size() / 2], quiet[quiet.size() * 99 / 100], quiet.back()};
    Drippers drippers(server->port(), 1000);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    auto busy = Probe(server->port(), 300);  // about 13 s: across the drippers' 10 s deadline
    double during[3] = {busy[busy.size() / 2], busy[busy.size() * 99 / 100], busy.back()};
    std::printf("  %-34s p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms\n", "a plain request, alone", before[0],
                before[1], before[2]);
    std::printf("  %-34s p50 %6.2f ms   p99 %6.2f ms   max %6.2f ms\n", "with 1 000 drippers", during[0],
                during[1], during[2]);
    // However noisy the machine, no plain request can have been held up by the drippers for longer
    // than it took in all: the worst answer bounds the worst delay.
    std::printf(
        "  %-34s %d open at the end, %d cut at their deadline and opened again;\n"
        "  %-34s delay at p50 %.2f ms, at p99 %.2f ms; no request took over %.2f ms in all\n",
        "", drippers.open(), drippers.cut(), "", during[0] - before[0], during[1] - before[1], during[2]);
}

void HugeUpload(const Setup& s) {
    std::printf("3. a 1 GiB chunked upload\n");
    auto server = StartServer(s, "upload", 0);
    if (!server) return;
    Load(server->port(), 0.5, false, "warm");  // the server's own buffers grow to their working size
    const long before = server->ResidentKiB();
    std::atomic<bool> done = false;
    std::atomic<long> peak = before;
    std::thread sampler([&] {
        while (!done) {
            peak = std::max(peak.load(), server->ResidentKiB());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(server->port()));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);
    const std::string head =
        "POST /api/firebase_analystic HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nTransfer-Encoding: chunked\r\n\r\n";
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    const std::string chunk = "10000\r\n" + std::string(65536, 'a') + "\r\n";
    const auto start = Clock::now();
    uint64_t sent = 0;
    while (sent < (1ull << 30)) {
        const ssize_t n = send(fd, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += uint64_t(n);
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    close(fd);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    done = true;
    sampler.join();
    std::printf("  %-34s %llu bytes taken before the cut (%.1f ms), memory %ld -> peak %ld KiB (+%.2f MiB)\n",
                "chunked, 64 KiB chunks", static_cast<unsigned long long>(sent), ms, before, peak.load(),
                double(peak.load() - before) / 1024.0);
}

// kill -9 every so often under load, restarting on the same port: every acknowledged row stored once.
void Kills(const Setup& s, const char* name, const std::vector<std::string>& database,
           const std::function<std::multiset<std::string>()>& ids) {
    auto server = StartServer(s, name, 0, database);
    if (!server) return;
    const int port = server->port();
    std::atomic<bool> stop = false;
    LoadResult load;
    std::thread clients([&] { load = Load(port, 3600, true, name, &stop); });
    const auto start = Clock::now();
    int kills = 0;
    for (; kills < s.kills; ++kills) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        server->Kill(SIGKILL);
        server->Wait();
        server = StartServer(s, name, port, database);
        if (!server) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    stop = true;
    clients.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (server) {
        server->Kill(SIGTERM);
        server->Wait();
    }
    const auto [missing, twice] = Compare(load.acknowledged, ids());
    std::printf("  %-34s %d kills in %.1f s, %zu acknowledged, %llu failed, %zu lost, %zu twice\n", name,
                kills, seconds, load.acknowledged.size(), static_cast<unsigned long long>(load.failed),
                missing, twice);
}

}  // namespace

int main(int argc, char** argv) {
    Setup s;
    CLI::App cli{"server-load: morphlet-server against nginx, slow clients, huge uploads, kill -9"};
    cli.add_option("--server-cores", s.serverCores, "Cores of the servers (taskset list)")
        ->capture_default_str();
    cli.add_option("--load-cores", s.loadCores, "Cores of the load")->capture_default_str();
    cli.add_option("--seconds", s.seconds, "Seconds of each throughput run")->capture_default_str();
    cli.add_option("--kills", s.kills, "kill -9 per database")->capture_default_str();
    cli.add_option("--parts", s.parts, "Which measurements to run, by number")->capture_default_str();
    s.binary = MORPHLET_SERVER_BINARY;
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return e.get_exit_code() == 0 ? 0 : 2;
    }
    signal(SIGPIPE, SIG_IGN);
    PinSelf(s.loadCores);
    test_support::TempDir dir("morphlet-load");
    s.dir = dir.Path();

    auto part = [&s](char n) { return s.parts.find(n) != std::string::npos; };
    if (part('1')) Throughput(s);
    if (part('2')) SlowClients(s);
    if (part('3')) HugeUpload(s);
    if (part('4')) {
        std::printf("4. %d kill -9 under load (50 clients)\n", s.kills);
        Kills(s, "sqlite", {}, [&] { return SqliteIds(s.dir / "sqlite" / "revenue.db"); });
    }
    if (!part('4') && !part('5')) return 0;
    test_support::PostgresServer pg(true);
    if (!pg.running()) {
        std::printf("  PostgreSQL: %s\n", pg.error().c_str());
        return 0;
    }
    auto pgIds = [&] {
        const auto rows = pg.Query("SELECT appsflyer_id FROM revenue");
        return std::multiset<std::string>(rows.begin(), rows.end());
    };
    if (part('4')) Kills(s, "postgresql", {"--database", pg.Url()}, pgIds);
    if (!part('5')) return 0;

    std::printf("5. two servers on one PostgreSQL under load (25 clients each, %.0f s)\n", s.seconds);
    pg.Query("DELETE FROM revenue RETURNING 1");
    auto a = StartServer(s, "pg-a", 0, {"--database", pg.Url()});
    auto b = StartServer(s, "pg-b", 0, {"--database", pg.Url()});
    if (!a || !b) return 1;
    LoadResult ra, rb;
    std::thread ta([&] { ra = Load(a->port(), s.seconds, true, "a", nullptr, 25); });
    std::thread tb([&] { rb = Load(b->port(), s.seconds, true, "b", nullptr, 25); });
    ta.join();
    tb.join();
    std::vector<std::string> acknowledged = ra.acknowledged;
    acknowledged.insert(acknowledged.end(), rb.acknowledged.begin(), rb.acknowledged.end());
    const auto ids = pgIds();
    const auto [missing, twice] = Compare(acknowledged, ids);
    PrintLoad("server A", ra);
    PrintLoad("server B", rb);
    std::printf("  %-34s %zu rows, %zu acknowledged, %zu lost, %zu twice\n", "", ids.size(),
                acknowledged.size(), missing, twice);
    return 0;
}
