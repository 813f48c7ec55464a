#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/server/HttpMessage.h"
#include "app/server/RootFiles.h"

namespace server {

// A JSON file of the maker's folder answered as it is now: read again only when it changed, each
// new version checked once (a refusal is logged once, with its reason). With `keepLastGood` a
// refused version leaves the last good answer in place; without, it answers 500.
class JsonFileCache {
public:
    // Empty when the document may be handed out, else why not.
    using Check = std::function<std::optional<std::string>(const nlohmann::json&)>;

    JsonFileCache(std::string root, std::string relative, size_t maxBytes, std::string what, Check check,
                  bool keepLastGood);
    HttpReply Answer();

private:
    HttpReply Refuse(const std::string& why);

    const std::string root_, relative_, what_;
    const size_t maxBytes_;
    const Check check_;
    const bool keepLastGood_;
    std::mutex mutex_;
    RootFile seen_;  // the version whose verdict is below (fd closed)
    bool seenAny_ = false;
    std::optional<std::string> seenText_;  // its text when it was good
    std::string seenWhy_;
    std::optional<std::string> lastGood_;
};

}  // namespace server
