/*
 * Keeps one JSON tree for the whole process and answers lookups by dotted path. Loading replaces
 * the tree as a whole, while Set changes a single path in it. The typed getters go through Find
 * and fall back to the caller's default when the value is absent or of another type, with a
 * warning in the second case.
 */
#include "engine/assets/Settings.h"

#include <fstream>
#include <sstream>

#include "engine/core/Debug.h"

namespace engine {
namespace {
// Made on first use, so settings can be read during static initialization of other files.
nlohmann::json& Root() {
    static nlohmann::json root = nlohmann::json::object();
    return root;
}
}  // namespace

bool Settings::Load(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::Log(fmt::format("no settings file at {}", path));
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions turned off, malformed text comes back as a discarded value. The tree is
    // replaced only after the check, so a failed load leaves the earlier settings in place.
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogError(fmt::format("settings file {} is not a JSON object; using defaults", path));
        return false;
    }
    Root() = std::move(j);
    return true;
}

// Unlike Load, input that is not an object empties the settings.
void Settings::LoadFromJson(nlohmann::json j) {
    Root() = j.is_object() ? std::move(j) : nlohmann::json::object();
}
const nlohmann::json& Settings::All() {
    return Root();
}

void Settings::Clear() {
    Root() = nlohmann::json::object();
}

// Goes down one object per dotted part: "ads.fill_rate" looks up "ads" in the root, then
// "fill_rate" in what it found. The pointer leads into the live tree, so it must not be kept
// across a Set or a load.
const nlohmann::json* Settings::Find(const std::string& key) {
    const nlohmann::json* cur = &Root();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!cur->is_object()) return nullptr;
        auto it = cur->find(part);
        if (it == cur->end()) return nullptr;
        cur = &*it;
        if (dot == std::string::npos) return cur;
        start = dot + 1;
    }
}

// A key that is present with a JSON null counts as set.
bool Settings::Has(const std::string& key) {
    return Find(key) != nullptr;
}

std::string Settings::GetString(const std::string& key, const std::string& def) {
    const auto* v = Find(key);
    if (!v) return def;
    if (!v->is_string()) {
        Debug::LogWarning(fmt::format("setting {} should be text; using its default", key));
        return def;
    }
    return v->get<std::string>();
}

double Settings::GetNumber(const std::string& key, double def) {
    const auto* v = Find(key);
    if (!v) return def;
    if (!v->is_number()) {
        Debug::LogWarning(fmt::format("setting {} should be a number; using its default", key));
        return def;
    }
    return v->get<double>();
}

bool Settings::GetBool(const std::string& key, bool def) {
    const auto* v = Find(key);
    if (!v) return def;
    if (!v->is_boolean()) {
        Debug::LogWarning(fmt::format("setting {} should be true or false; using its default", key));
        return def;
    }
    return v->get<bool>();
}

nlohmann::json Settings::GetJson(const std::string& key) {
    const auto* v = Find(key);
    return v ? *v : nlohmann::json();
}

void Settings::Set(const std::string& key, nlohmann::json value) {
    nlohmann::json* cur = &Root();
    size_t start = 0;
    while (true) {
        size_t dot = key.find('.', start);
        std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Makes the path as it goes: a missing step was created as null by the [] of the turn
        // before and becomes an object here. A plain value in the way is lost, so setting "ads.x"
        // while "ads" is 5 drops the 5.
        if (!cur->is_object()) *cur = nlohmann::json::object();
        if (dot == std::string::npos) {
            (*cur)[part] = std::move(value);
            return;
        }
        cur = &(*cur)[part];
        start = dot + 1;
    }
}

}  // namespace engine
