#include "game/services/BriskoRemoteConfig.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/sdk/api/IRemoteConfigSdk.h"

namespace game {

bool BriskoRemoteConfig::isInit = false;
bool BriskoRemoteConfig::InitSuccess = false;
std::map<std::string, std::string> BriskoRemoteConfig::playfabConfig;
IRemoteConfigSdk* BriskoRemoteConfig::sdk_ = nullptr;

void BriskoRemoteConfig::SetSdk(IRemoteConfigSdk* sdk) {
    sdk_ = sdk;
}

void BriskoRemoteConfig::Reset() {
    isInit = false;
    InitSuccess = false;
    playfabConfig.clear();
    sdk_ = nullptr;
}

bool BriskoRemoteConfig::Ready(const std::string& key) {
    return InitSuccess && sdk_ && sdk_->HasKey(key);
}

std::string BriskoRemoteConfig::GetStringConfig(const std::string& key, const std::string& defaultValue) {
    return Ready(key) ? sdk_->GetString(key) : defaultValue;
}

bool BriskoRemoteConfig::GetBoolConfig(const std::string& key, bool defaultValue) {
    return Ready(key) ? sdk_->GetBool(key) : defaultValue;
}

int BriskoRemoteConfig::GetIntConfig(const std::string& key, int defaultValue) {
    if (!Ready(key)) return defaultValue;
    std::string text = sdk_->GetString(key);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : defaultValue;
}

float BriskoRemoteConfig::GetFloatConfig(const std::string& key, float defaultValue) {
    if (!Ready(key)) return defaultValue;
    std::string text = sdk_->GetString(key);
    if (text.empty()) return defaultValue;
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size() ? value : defaultValue;
}

void BriskoRemoteConfig::RemoteConfigFirebaseInit() {
    if (isInit) return;
    isInit = true;
    if (sdk_) {
        sdk_->SetDefaultsAsync({}, [] {
            engine::Debug::Log("RemoteConfig configured and ready!");
            InitSuccess = true;
        });
    } else {
        engine::Debug::LogWarning("RemoteConfig: no remote-configuration SDK; every value is its default");
    }
    std::string cached = engine::PlayerPrefs::GetString("CONFIG_CACHED", "");
    if (cached.empty()) return;
    try {
        auto j = nlohmann::json::parse(cached);
        std::map<std::string, std::string> table;
        for (auto& [k, v] : j.items())
            table[k] = v.get<std::string>();
        playfabConfig = std::move(table);
    } catch (const std::exception& ex) {
        engine::Debug::LogError(ex.what());
    }
}

}  // namespace game
