#pragma once

#include <map>
#include <string>

namespace game {

// The attribution SDK: the device's identifier and named events with text values.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual std::string GetDeviceId() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace game
