#pragma once

#include <string>

#include "app/server/HttpMessage.h"
#include "app/server/JsonFileCache.h"

namespace server {

// The more-games feed and its creatives: GET /api/cross_promotion answers DIR/promotion/feed.json,
// GET /promotion/<file> answers a file under DIR/promotion/ (images, videos) by a safe path. Both
// refuse links alike.
class PromotionRoute {
public:
    explicit PromotionRoute(const std::string& root);
    void HandleFeed(HttpExchange& exchange);
    void HandleCreative(HttpExchange& exchange, const std::string& relative);
    // The content type that the file's extension names.
    static const char* ContentTypeOf(const std::string& path);

private:
    const std::string folder_;
    JsonFileCache feed_;
};

}  // namespace server
