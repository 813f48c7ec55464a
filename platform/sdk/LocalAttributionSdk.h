#pragma once

#include <optional>
#include <string>

#include "engine/crypto/RsaKeys.h"
#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/api/IAttributionSdk.h"

namespace platform {

// Attribution kept on the machine: a device identifier stored in the data folder, and every event as
// one JSON line in attribution.jsonl, {"name", "values", "time"}. A reported purchase is checked
// against the store's signature and written as "af_purchase" with its parameters and the verdict
// ("validated"); neither the purchase data nor its signature is written.
class LocalAttributionSdk : public game::IAttributionSdk {
public:
    explicit LocalAttributionSdk(const std::string& dataDir);

    std::string GetDeviceId() const override { return deviceId_; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void ValidateAndReportInAppPurchase(const std::string& publicKey, const std::string& signature,
                                        const std::string& purchaseData, const std::string& price,
                                        const std::string& currency,
                                        const std::map<std::string, std::string>& parameters,
                                        game::IPurchaseValidationReceiver* receiver) override;

    const std::string& path() const { return file_.path(); }

private:
    std::string deviceId_;
    JsonLinesFile file_;
    std::string keyText_;
    std::optional<engine::RsaPublicKey> key_;
};

}  // namespace platform
