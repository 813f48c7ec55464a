#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace test_support {

// A bare TCP connection to a loopback server, for what no well-behaved HTTP client sends: bytes
// dripped one at a time, oversized headers, bodies that never end. `from` picks the source address
// (any 127.x.y.z is loopback).
class RawClient {
public:
    RawClient(int port, const char* from = "127.0.0.1", int receiveTimeoutMs = 5000) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from, &local.sin_addr);
        bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
        timeval tv{receiveTimeoutMs / 1000, (receiveTimeoutMs % 1000) * 1000};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(uint16_t(port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
        connected_ = connect(fd_, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0;
    }
    ~RawClient() {
        if (fd_ >= 0) close(fd_);
    }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    bool connected() const { return connected_; }
    // False once the server has closed (or reset) the connection.
    bool Send(const std::string& bytes) {
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }
    // Everything the server sends until it closes, resets or stays silent past the timeout.
    std::string ReadAll() {
        std::string out;
        char buf[4096];
        while (true) {
            const ssize_t n = recv(fd_, buf, sizeof buf, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                closed_ = n == 0 || errno == ECONNRESET;
                return out;
            }
            out.append(buf, size_t(n));
        }
    }
    // One answer's status line and headers (and what came with them); empty on a close.
    std::string ReadHead() {
        std::string out;
        char c;
        while (out.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(fd_, &c, 1, 0);
            if (n <= 0) {
                closed_ = n == 0 || (n < 0 && errno == ECONNRESET);
                return out;
            }
            out += c;
        }
        return out;
    }
    // One whole answer with a Content-Length: its head and its body.
    std::string ReadAnswer() {
        std::string out = ReadHead();
        const size_t at = out.find("Content-Length: ");
        size_t left = at == std::string::npos ? 0 : size_t(std::atoll(out.c_str() + at + 16));
        char buf[4096];
        while (left > 0) {
            const ssize_t n = recv(fd_, buf, left < sizeof buf ? left : sizeof buf, 0);
            if (n <= 0) break;
            out.append(buf, size_t(n));
            left -= size_t(n);
        }
        return out;
    }
    // True when the last read ended because the server closed the connection.
    bool closed() const { return closed_; }
    // The status of an answer's text ("HTTP/1.1 413 ..." → 413), 0 when there is none.
    static int Status(const std::string& answer) {
        if (answer.rfind("HTTP/1.", 0) != 0 || answer.size() < 12) return 0;
        return std::atoi(answer.c_str() + 9);
    }

private:
    int fd_ = -1;
    bool connected_ = false;
    bool closed_ = false;
};

}  // namespace test_support
