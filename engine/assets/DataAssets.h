#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace engine {

// Designer data loaded by name from content/<name>.json into typed records. One shared
// instance per name and type: a change made in memory is seen by every user and is
// never written back to the file.
class DataAssets {
public:
    static void SetContentDir(std::string dir);
    static const std::string& contentDir();

    // Parsed JSON of content/<name>.json, or null with a log line.
    static nlohmann::json LoadJson(const std::string& name);

    template <typename T>
    static std::shared_ptr<T> Get(const std::string& name) {
        auto key = std::make_pair(name, std::type_index(typeid(T)));
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second);
        auto asset = std::make_shared<T>();
        nlohmann::json j = LoadJson(name);
        if (!j.is_null()) {
            try {
                from_json(j, *asset);
            } catch (const std::exception& ex) {
                Debug::LogError(
                    fmt::format("data asset '{}' is malformed ({}); using defaults", name, ex.what()));
                *asset = T{};
            }
        }
        cache[key] = asset;
        return asset;
    }

    // Drops every shared instance (tests start from the files again).
    static void Clear();

private:
    using Key = std::pair<std::string, std::type_index>;
    static std::map<Key, std::shared_ptr<void>>& Cache();
};

}  // namespace engine
