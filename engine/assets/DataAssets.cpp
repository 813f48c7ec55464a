/*
 * Finds and parses the JSON behind DataAssets::Get, and owns the content folder and the cache it
 * uses. LoadJson reports each failure as a null value, which Get turns into a default-built
 * record.
 */
#include "engine/assets/DataAssets.h"

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::string& ContentDir() {
    static std::string dir = MORPHLET_CONTENT_DIR;
    return dir;
}
}  // namespace

// Cache keys hold the name and type but not the folder, so records from the old folder must go.
void DataAssets::SetContentDir(std::string dir) {
    ContentDir() = std::move(dir);
    Clear();
}

const std::string& DataAssets::contentDir() {
    return ContentDir();
}

std::map<DataAssets::Key, std::shared_ptr<void>>& DataAssets::Cache() {
    static std::map<Key, std::shared_ptr<void>> cache;
    return cache;
}

void DataAssets::Clear() {
    Cache().clear();
}

nlohmann::json DataAssets::LoadJson(const std::string& name) {
    // Inner slashes pass, so "a/b" reads a/b.json under the folder; ".." is refused anywhere, even
    // in "a..b".
    if (name.empty() || name.find("..") != std::string::npos || name.find('/') == 0) {
        Debug::LogError(fmt::format("data asset name '{}' is not allowed", name));
        return nullptr;
    }
    std::string path = ContentDir() + "/" + name + ".json";
    std::ifstream in(path);
    if (!in) {
        Debug::LogError(fmt::format("data asset '{}' not found at {}", name, path));
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With false as the last argument a syntax error yields a discarded value instead of an
    // exception.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded()) {
        Debug::LogError(fmt::format("data asset '{}' is not valid JSON; using defaults", name));
        return nullptr;
    }
    return j;
}

}  // namespace engine
