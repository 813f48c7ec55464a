#pragma once

#include <functional>
#include <map>
#include <string>

namespace game {

// The remote-configuration SDK as the game uses it. Continuations run on the main thread.
class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;
    virtual void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                  std::function<void()> done) = 0;
    // The keys the SDK knows (defaults and activated values).
    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual bool GetBool(const std::string& key) const = 0;
};

}  // namespace game
