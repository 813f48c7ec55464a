/*
 * Gives tests a peer that fails in a chosen way. One thread accepts connections and, except for
 * the black hole, hands each to a worker thread that plays the fault. Accepted sockets stay open
 * until the destructor closes them, after every thread has been joined.
 */
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace test_support {

// Loopback servers that misbehave on purpose, on raw sockets so that nothing in them is polite.
// Each listens on 127.0.0.1 at a free port and stops with its destructor.
class FaultServer {
public:
    enum class Kind {
        BlackHole,    // accepts and never answers
        Drip,         // answers a byte a second, for ever
        CloseMidBody  // announces a body, sends half of it, hangs up
    };

    explicit FaultServer(Kind kind) : kind_(kind) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one; getsockname reads back which it was.
        addr.sin_port = 0;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listener_, 256);
        socklen_t len = sizeof addr;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FaultServer() {
        // The flag comes first so that the drips end; shutting the listener down then wakes the
        // blocked accept. The accepting thread is joined before the workers because it alone adds
        // to workers_.
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        for (auto& t : workers_)
            t.join();
        std::lock_guard lock(mutex_);
        for (int fd : open_)
            ::close(fd);
    }
    FaultServer(const FaultServer&) = delete;
    FaultServer& operator=(const FaultServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int accepted() const { return accepted_; }

    // A port on which nothing listens (bound, then closed at once).
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    void Serve() {
        while (!stop_) {
            int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            ++accepted_;
            {
                std::lock_guard lock(mutex_);
                open_.push_back(fd);
            }
            // The connection just stays open in open_, with nobody reading or writing.
            if (kind_ == Kind::BlackHole) continue;
            workers_.emplace_back([this, fd] { kind_ == Kind::Drip ? Drip(fd) : CloseMidBody(fd); });
        }
    }
    void Drip(int fd) {
        // Announces 1000 bytes, so the client keeps waiting for more after each one.
        const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
        ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
        while (!stop_) {
            // MSG_NOSIGNAL turns a client that hung up into an error here instead of a SIGPIPE
            // that would end the test program.
            if (::send(fd, "x", 1, MSG_NOSIGNAL) <= 0) return;
            // 20 naps of 50 ms make the second, and let the destructor get through within about
            // one nap.
            for (int i = 0; i < 20 && !stop_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // Sends 500 of the 1000 bytes announced, then ends the connection. The descriptor itself is
    // left for the destructor to close.
    void CloseMidBody(int fd) {
        char buffer[4096];
        ::recv(fd, buffer, sizeof buffer, 0);  // the request
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + std::string(500, 'x');
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_RDWR);
    }

    Kind kind_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> accepted_ = 0;
    std::thread thread_;
    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::vector<int> open_;
};

}  // namespace test_support
