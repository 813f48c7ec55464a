#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace server {

// One request as the routes see it: the decoded path, the query arguments and the headers in the
// order they came, and the whole body (within the body limit).
struct HttpRequest {
    std::string method;
    std::string path;
    std::vector<std::pair<std::string, std::string>> query;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The first header of that name (any case), or empty.
    std::string Header(const std::string& name) const;
};

// One answer: a status and a body held in memory, or an open file sent from the kernel.
struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    int fileFd = -1;  // taken over by the server, closed once sent
    size_t fileSize = 0;
};

// Answers a request later, from any thread (the revenue route answers once its row is on disk).
using DeferredReply = std::function<void(HttpReply)>;

// What a route gets: the request, and either an answer now or a promise of one.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;
    virtual const HttpRequest& request() const = 0;
    virtual void Reply(HttpReply reply) = 0;
    // The connection waits, holding no thread, until the returned function is called once.
    virtual DeferredReply Defer() = 0;
};

}  // namespace server
