#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The player's machine settings (config.json): SDK keys, ad unit ids, the store's public
// key, package ids, server addresses, ad simulation knobs. Keys are dotted paths
// ("ads.fill_rate"). Nothing secret is compiled in; an absent file means every default.
class Settings {
public:
    // Returns false (and keeps defaults) when the file is missing or malformed.
    static bool Load(const std::string& path);
    static void LoadFromJson(nlohmann::json j);
    static void Clear();

    static bool Has(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& def = {});
    static double GetNumber(const std::string& key, double def);
    static bool GetBool(const std::string& key, bool def);
    // A whole part of the settings (an object or a list); null when absent.
    static nlohmann::json GetJson(const std::string& key);
    static void Set(const std::string& key, nlohmann::json value);
    // Every setting as one object (a replay keeps the settings a session ran with).
    static const nlohmann::json& All();

private:
    static const nlohmann::json* Find(const std::string& key);
};

}  // namespace engine
