#pragma once

#include <map>
#include <string>

namespace game {

class IRemoteConfigSdk;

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

    // The SDK in use (not owned); none until the platform start-up provides one.
    static void SetSdk(IRemoteConfigSdk* sdk);
    // Back to the state of a fresh start (tests).
    static void Reset();

    static bool isInit;
    static bool InitSuccess;
    static std::map<std::string, std::string> playfabConfig;

private:
    static bool Ready(const std::string& key);
    static IRemoteConfigSdk* sdk_;
};

}  // namespace game
