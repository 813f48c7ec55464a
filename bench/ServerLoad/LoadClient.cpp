#include "LoadClient.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace server_load {

namespace {

using Clock = std::chrono::steady_clock;

struct Conn {
    int fd = -1;
    std::string out, in;
    size_t sent = 0;
    Clock::time_point started;
    Clock::time_point retryAt;
    std::string id;
    uint64_t n = 0;
    bool waiting = false;  // closed, to be opened again at retryAt
};

// Each connection comes from an address of its own (any 127.x.y.z is loopback), as the players of
// a real game do, so the server's cap per address does not apply to the measurement.
int Open(int port, uint32_t client) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    sockaddr_in from{};
    from.sin_family = AF_INET;
    from.sin_addr.s_addr = htonl((127u << 24) | (2u << 16) | ((client / 250) << 8) | (client % 250 + 1));
    bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to);  // EINPROGRESS: epoll tells
    return fd;
}

// The length of one whole answer at the start of `in`, or 0 while it is not all there.
size_t AnswerLength(const std::string& in, int* status) {
    const size_t head = in.find("\r\n\r\n");
    if (head == std::string::npos) return 0;
    *status = in.size() > 12 ? std::atoi(in.c_str() + 9) : 0;
    size_t length = 0;
    for (size_t at = 0; at < head;) {
        const size_t end = in.find("\r\n", at);
        if (strncasecmp(in.c_str() + at, "content-length:", 15) == 0)
            length = size_t(std::atoll(in.c_str() + at + 15));
        at = end + 2;
    }
    return in.size() >= head + 4 + length ? head + 4 + length : 0;
}

void Worker(const LoadOptions& o, int index, int connections, LoadResult& result) {
    const int ep = epoll_create1(EPOLL_CLOEXEC);
    std::vector<Conn> conns(static_cast<size_t>(connections));
    const auto end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(o.seconds));
    auto prepare = [&](Conn& c, size_t i) {
        c.id =
            o.idPrefix + "-" + std::to_string(index) + "-" + std::to_string(i) + "-" + std::to_string(c.n++);
        if (o.post) {
            const std::string body = ReportForm(c.id);
            c.out = "POST " + o.path +
                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: " +
                    std::to_string(body.size()) + "\r\n\r\n" + body;
        } else {
            c.out = "GET " + o.path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        }
        c.sent = 0;
        c.started = Clock::now();
    };
    auto open = [&](Conn& c, size_t i) {
        c.fd = Open(o.port, uint32_t(index * 10000 + int(i)));
        c.in.clear();
        c.waiting = false;
        prepare(c, i);
        epoll_event ev{};
        ev.events = EPOLLOUT | EPOLLIN;
        ev.data.u64 = i;
        epoll_ctl(ep, EPOLL_CTL_ADD, c.fd, &ev);
    };
    auto drop = [&](Conn& c) {
        epoll_ctl(ep, EPOLL_CTL_DEL, c.fd, nullptr);
        close(c.fd);
        c.fd = -1;
        ++result.failed;
        c.out.clear();
        c.waiting = true;
        c.retryAt = Clock::now() + std::chrono::milliseconds(5);
    };
    for (size_t i = 0; i < conns.size(); ++i)
        open(conns[i], i);
    std::vector<epoll_event> events(conns.size());
    char buf[16384];
    // Time is up: no new request, but the answers of those sent are awaited (two seconds at most),
    // so every row the server stored was either acknowledged or refused.
    bool finishing = false;
    Clock::time_point giveUp;
    auto outstanding = [&] {
        for (const Conn& c : conns)
            if (c.fd >= 0 && !c.out.empty()) return true;
        return false;
    };
    while (true) {
        if (!finishing && (Clock::now() >= end || (o.stop && *o.stop))) {
            finishing = true;
            giveUp = Clock::now() + std::chrono::seconds(2);
        }
        if (finishing && (!outstanding() || Clock::now() >= giveUp)) break;
        const int n = epoll_wait(ep, events.data(), int(events.size()), 5);
        for (int e = 0; e < n; ++e) {
            const size_t i = events[size_t(e)].data.u64;
            Conn& c = conns[i];
            if (c.fd < 0) continue;
            if (events[size_t(e)].events & (EPOLLERR | EPOLLHUP) && !(events[size_t(e)].events & EPOLLIN)) {
                drop(c);
                continue;
            }
            if (c.sent < c.out.size() && (events[size_t(e)].events & EPOLLOUT)) {
                const ssize_t w = send(c.fd, c.out.data() + c.sent, c.out.size() - c.sent, MSG_NOSIGNAL);
                if (w < 0 && errno != EAGAIN) {
                    drop(c);
                    continue;
                }
                if (w > 0) c.sent += size_t(w);
                if (c.sent == c.out.size()) {
                    epoll_event ev{};
                    ev.events = EPOLLIN;
                    ev.data.u64 = i;
                    epoll_ctl(ep, EPOLL_CTL_MOD, c.fd, &ev);
                }
            }
            if (events[size_t(e)].events & EPOLLIN) {
                const ssize_t r = recv(c.fd, buf, sizeof buf, 0);
                if (r <= 0) {
                    if (r < 0 && errno == EAGAIN) continue;
                    drop(c);
                    continue;
                }
                c.in.append(buf, size_t(r));
                int status = 0;
                const size_t length = AnswerLength(c.in, &status);
                if (length == 0) continue;
                c.in.erase(0, length);
                ++result.answered;
                result.latencyMicros.push_back(uint32_t(
                    std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - c.started).count()));
                if (status >= 200 && status < 300) {
                    ++result.ok;
                    if (o.keepAcknowledged) result.acknowledged.push_back(c.id);
                } else {
                    ++result.failed;
                }
                if (finishing) {
                    c.out.clear();
                    continue;
                }
                prepare(c, i);
                const ssize_t w = send(c.fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
                if (w > 0) c.sent = size_t(w);
                epoll_event ev{};
                ev.events = c.sent == c.out.size() ? EPOLLIN : (EPOLLIN | EPOLLOUT);
                ev.data.u64 = i;
                epoll_ctl(ep, EPOLL_CTL_MOD, c.fd, &ev);
            }
        }
        const auto now = Clock::now();
        for (size_t i = 0; i < conns.size() && !finishing; ++i)
            if (conns[i].waiting && now >= conns[i].retryAt) open(conns[i], i);
    }
    for (Conn& c : conns)
        if (c.fd >= 0) close(c.fd);
    close(ep);
}

}  // namespace

std::string ReportForm(const std::string& id) {
    return "platform=0&packagename=com.example.morphlet&ad_platform=applovin&ad_source=House%20Direct"
           "&ad_unit_name=00000000000000a1&ad_format=interstitial&currency=USD&value=0.03&appsflyer_id=" +
           id + "&firebase_id=load";
}

double LoadResult::Percentile(double p) {
    if (latencyMicros.empty()) return 0;
    const size_t k = std::min(latencyMicros.size() - 1, size_t(p / 100.0 * double(latencyMicros.size())));
    std::nth_element(latencyMicros.begin(), latencyMicros.begin() + long(k), latencyMicros.end());
    return latencyMicros[k] / 1000.0;
}

LoadResult RunLoad(const LoadOptions& o) {
    std::vector<LoadResult> parts(size_t(o.threads));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    for (int t = 0; t < o.threads; ++t) {
        const int share = o.connections / o.threads + (t < o.connections % o.threads ? 1 : 0);
        threads.emplace_back([&o, &parts, t, share] { Worker(o, t, share, parts[size_t(t)]); });
    }
    for (auto& t : threads)
        t.join();
    LoadResult all;
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (LoadResult& p : parts) {
        all.answered += p.answered;
        all.ok += p.ok;
        all.failed += p.failed;
        all.latencyMicros.insert(all.latencyMicros.end(), p.latencyMicros.begin(), p.latencyMicros.end());
        all.acknowledged.insert(all.acknowledged.end(), p.acknowledged.begin(), p.acknowledged.end());
    }
    return all;
}

}  // namespace server_load
