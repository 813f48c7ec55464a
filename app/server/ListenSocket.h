#pragma once

#include <string>

namespace server {

// A listening TCP socket on host:port (port 0: any free one) with a real backlog. Address reuse is
// on, so a restart finds the port free while old connections linger, but port sharing is not: a
// second server on a busy port fails here instead of splitting the traffic with the first.
// -1 with the reason in `error`; `boundPort` is the port in use.
int OpenListenSocket(const std::string& host, int port, int backlog, int* boundPort, std::string* error);

}  // namespace server
