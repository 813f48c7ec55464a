/*
 * Records attribution events locally and checks purchase signatures on the machine. A purchase
 * goes through key parsing, Base64 decoding and an RSA check with SHA-1; the first step that fails
 * sets the message. The verdict is written to the file either way.
 */
#include "platform/sdk/LocalAttributionSdk.h"

#include "engine/crypto/Base64.h"

namespace platform {

LocalAttributionSdk::LocalAttributionSdk(const std::string& dataDir)
    : deviceId_(StoredIdentifier(dataDir + "/attribution_id")), file_(dataDir + "/attribution.jsonl") {}

void LocalAttributionSdk::SendEvent(const std::string& name,
                                    const std::map<std::string, std::string>& values) {
    nlohmann::ordered_json line;
    line["name"] = name;
    line["values"] = values;
    line["time"] = JsonLinesFile::Now();
    file_.Append(line);
}

void LocalAttributionSdk::ValidateAndReportInAppPurchase(
    const std::string& publicKey, const std::string& signature, const std::string& purchaseData,
    const std::string& price, const std::string& currency,
    const std::map<std::string, std::string>& parameters, game::IPurchaseValidationReceiver* receiver) {
    // Parses the key only when its text changes. A text that fails to parse is remembered too,
    // with key_ left empty, so repeating it gives the same verdict without another parse.
    if (publicKey != keyText_) {
        keyText_ = publicKey;
        key_ = engine::RsaPublicKey::FromBase64Der(publicKey);
    }
    std::string message = "valid";
    bool valid = false;
    if (!key_) {
        message = "the public key is not an RSA key";
    } else if (std::optional<std::string> raw = engine::Base64::Decode(signature); !raw) {
        message = "the signature is not Base64";
    } else {
        valid = key_->VerifySha1(purchaseData, *raw);
        if (!valid) message = "the signature does not match the purchase data";
    }
    nlohmann::ordered_json line;
    line["name"] = "af_purchase";
    line["values"] = parameters;
    line["revenue"] = price;
    line["currency"] = currency;
    line["validated"] = valid;
    line["time"] = JsonLinesFile::Now();
    file_.Append(line);
    // Called last and within this same call, after the line is appended; a null receiver is
    // allowed.
    if (receiver) receiver->OnPurchaseValidated(valid, message);
}

}  // namespace platform
