#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace server {

// The more-games feed and its creatives: GET /api/cross_promotion answers DIR/promotion/feed.json,
// GET /promotion/<file> answers a file under DIR/promotion/ (images, videos) by a safe path.
class PromotionRoute {
public:
    static void Register(httplib::Server& http, const std::string& root);
    // The content type that the file's extension names.
    static const char* ContentTypeOf(const std::string& path);
};

}  // namespace server
