#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/crypto/RsaKeys.h"

namespace game {

// The two parts of a store receipt: the receipt is a JSON object whose "Payload" text is itself a
// JSON object of "json" (the signed purchase data) and "signature" (Base64).
struct ReceiptParts {
    std::string purchaseData;
    std::string signature;
};

// What a receipt proved.
struct ReceiptCheck {
    bool valid = false;
    std::string reason;  // why not, for the log; never the receipt itself
    // Refused by the key rather than by what the receipt says: no usable key, or a signature the
    // key does not verify (a forgery, or the wrong key in the settings).
    bool keyRefused = false;
    ReceiptParts parts;
    std::string orderId;  // the signed transaction id
    std::string productId;
};

// Checks receipts against the store's public key before anything is granted: the nested form, the
// SHA1withRSA signature over the purchase data, then that the signed data names the product and the
// transaction the store delivered (a genuine receipt of a cheaper product, or of another purchase,
// pays nothing here).
class ReceiptValidator {
public:
    static constexpr size_t kMaxReceiptBytes = 64 * 1024;
    static constexpr size_t kMaxOrderIdLength = 100;

    // From the key as the Base64 text of its DER form; without a usable key nothing is valid.
    explicit ReceiptValidator(const std::string& publicKeyBase64, std::string packageName = {});

    bool HasKey() const { return key_.has_value(); }

    // The nested form alone; nothing (and why) when the receipt does not have it.
    static std::optional<ReceiptParts> Parse(const std::string& receipt, std::string* why = nullptr);

    ReceiptCheck Check(const std::string& receipt, const std::string& storeSpecificId,
                       const std::string& transactionId) const;

private:
    std::optional<engine::RsaPublicKey> key_;
    std::string packageName_;
};

}  // namespace game
