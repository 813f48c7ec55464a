#pragma once

#include <string>

#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/api/IAttributionSdk.h"

namespace platform {

// Attribution kept on the machine: a device identifier stored in the data folder, and every event as
// one JSON line in attribution.jsonl, {"name", "values", "time"}.
class LocalAttributionSdk : public game::IAttributionSdk {
public:
    explicit LocalAttributionSdk(const std::string& dataDir);

    std::string GetDeviceId() const override { return deviceId_; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

    const std::string& path() const { return file_.path(); }

private:
    std::string deviceId_;
    JsonLinesFile file_;
};

}  // namespace platform
