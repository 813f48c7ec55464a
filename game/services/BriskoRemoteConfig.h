#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/sdk/api/IRemoteConfigSdk.h"

namespace game {

// Typed remote values with the caller's default: the default is the answer until the SDK's defaults
// are applied, for keys the SDK does not know, and for values that do not parse.
class BriskoRemoteConfig {
public:
    static std::string GetStringConfig(const std::string& key, const std::string& defaultValue);
    static bool GetBoolConfig(const std::string& key, bool defaultValue);
    static int GetIntConfig(const std::string& key, int defaultValue);
    static float GetFloatConfig(const std::string& key, float defaultValue);

    // Runs once: hands the SDK empty defaults, then marks the getters ready; reads "CONFIG_CACHED".
    static void RemoteConfigFirebaseInit();
    // One fetch with a cache of three hours; FetchComplete runs when it has answered.
    static void FetchData();
    static void FetchComplete(AsyncOutcome outcome);

    // The second table, from "CONFIG_CACHED".
    static std::string PlayfabStringConfig(const std::string& key, const std::string& defaultVal);
    static int PlayfabIntConfig(const std::string& key, int defaultVal);
    static float PlayfabFloatConfig(const std::string& key, float defaultVal);
    static bool PlayfabBoolConfig(const std::string& key, bool defaultVal);
    static void OnLoadConfig(const std::optional<std::map<std::string, std::string>>& Data);

    // The SDK in use (not owned): the platform's unless a test hands another.
    static void SetSdk(IRemoteConfigSdk* sdk);
    // Back to the state of a fresh start (tests).
    static void Reset();

    static bool isInit;
    static bool InitSuccess;
    static std::map<std::string, std::string> playfabConfig;

private:
    static IRemoteConfigSdk* Sdk();
    static bool Ready(const std::string& key);
};

}  // namespace game
