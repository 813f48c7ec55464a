#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

// GET /remote-config: the maker's DIR/remote-config.json, read on every request so edits show at
// once. A file that is no JSON object is not handed out.
class RemoteConfigRoute {
public:
    static void Register(httplib::Server& http, const std::string& root);
};

}  // namespace server
