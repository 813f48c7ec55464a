/*
 * Turns a host and port into one bound, listening, non-blocking socket. The host is resolved to a
 * list of addresses, and the first that can be bound and listened on wins; the rest are not tried.
 * The port is then read back from the kernel, so the caller learns the real one even when it asked
 * for 0.
 */
#include "app/server/ListenSocket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace server {

int OpenListenSocket(const std::string& host, int port, int backlog, int* boundPort, std::string* error) {
    const std::string where = host + ":" + std::to_string(port);
    if (port < 0 || port > 65535) {
        if (error) *error = "cannot listen on " + where + ": not a port";
        return -1;
    }
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const int looked = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
    if (looked != 0) {
        if (error) *error = "cannot listen on " + where + ": " + gai_strerror(looked);
        return -1;
    }
    int fd = -1;
    int lastError = 0;
    // The loop ends as soon as fd is valid. A failed address is closed and fd reset to -1 so that
    // the next one gets its turn.
    for (addrinfo* a = found; a && fd < 0; a = a->ai_next) {
        fd = socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, a->ai_protocol);
        if (fd < 0) {
            lastError = errno;
            continue;
        }
        const int on = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Keeps an IPv6 socket to IPv6 traffic: listening on :: does not take the IPv4 port as
        // well.
        if (a->ai_family == AF_INET6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
        if (bind(fd, a->ai_addr, a->ai_addrlen) != 0 || listen(fd, backlog) != 0) {
            // errno is saved before close, which may overwrite it; the message reports the last
            // address's failure.
            lastError = errno;
            close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(found);
    if (fd < 0) {
        if (error) {
            *error = "cannot listen on " + where + ": " + std::strerror(lastError);
            if (lastError == EADDRINUSE) *error += " (is another server running on that port?)";
        }
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // The port sits at a different place per family and in network byte order. Unlike error,
    // boundPort must not be null.
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    *boundPort = bound.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&bound)->sin6_port)
                                             : ntohs(reinterpret_cast<sockaddr_in*>(&bound)->sin_port);
    return fd;
}

}  // namespace server
