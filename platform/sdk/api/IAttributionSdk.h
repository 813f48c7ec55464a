#pragma once

#include <map>
#include <string>

namespace game {

// Hears whether the attribution service took a reported purchase as genuine.
class IPurchaseValidationReceiver {
public:
    virtual ~IPurchaseValidationReceiver() = default;
    virtual void OnPurchaseValidated(bool valid, const std::string& message) = 0;
};

// The attribution SDK: the device's identifier, named events with text values, and purchases it
// checks against the store's signature before counting their revenue.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual std::string GetDeviceId() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    // `receiver` may be null; it is answered before the call returns or not at all.
    virtual void ValidateAndReportInAppPurchase(const std::string& publicKey, const std::string& signature,
                                                const std::string& purchaseData, const std::string& price,
                                                const std::string& currency,
                                                const std::map<std::string, std::string>& parameters,
                                                IPurchaseValidationReceiver* receiver) = 0;
};

}  // namespace game
