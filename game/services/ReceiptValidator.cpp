/*
 * Decides whether a store receipt proves the purchase being delivered. Check unwraps the two
 * nested JSON layers through Parse, verifies the signature over the inner text, and only then
 * reads fields from that text and compares them with what the caller expects. The first step that
 * fails fills in the reason and returns with valid still false; valid turns true on the last step
 * alone. JSON is parsed without exceptions, so malformed text becomes an ordinary refusal.
 */
#include "game/services/ReceiptValidator.h"

#include <fmt/format.h>

#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/crypto/Base64.h"

namespace game {
namespace {

// Order ids become keys of the save: short words of plain characters only.
bool IsOrderId(const std::string& id) {
    // An empty id also stands for an orderId that is missing or not text, since TextField returns
    // an empty string for both.
    if (id.empty() || id.size() > ReceiptValidator::kMaxOrderIdLength) return false;
    // Read as unsigned because std::isalnum is undefined for negative values, which bytes above
    // 127 give where char is signed.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_' && c != ':') return false;
    return true;
}

std::string TextField(const nlohmann::json& j, const char* name) {
    auto it = j.find(name);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ReceiptValidator::ReceiptValidator(const std::string& publicKeyBase64, std::string packageName)
    : key_(engine::RsaPublicKey::FromBase64Der(publicKeyBase64)), packageName_(std::move(packageName)) {}

std::optional<ReceiptParts> ReceiptValidator::Parse(const std::string& receipt, std::string* why) {
    auto fail = [why](std::string text) -> std::optional<ReceiptParts> {
        if (why) *why = std::move(text);
        return std::nullopt;
    };
    if (receipt.empty()) return fail("the receipt is empty");
    // Tested before parsing, so an oversized text costs no JSON work; exactly 65536 bytes still
    // passes.
    if (receipt.size() > kMaxReceiptBytes)
        return fail(
            fmt::format("the receipt is {} bytes, over the limit of {}", receipt.size(), kMaxReceiptBytes));
    const nlohmann::json outer = nlohmann::json::parse(receipt, nullptr, false);
    if (outer.is_discarded() || !outer.is_object()) return fail("the receipt is not a JSON object");
    auto payload = outer.find("Payload");
    if (payload == outer.end() || !payload->is_string()) return fail("the receipt has no Payload text");
    const nlohmann::json inner = nlohmann::json::parse(payload->get<std::string>(), nullptr, false);
    if (inner.is_discarded() || !inner.is_object()) return fail("the receipt's Payload is not a JSON object");
    auto data = inner.find("json");
    auto signature = inner.find("signature");
    if (data == inner.end() || !data->is_string() || signature == inner.end() || !signature->is_string())
        return fail("the receipt's Payload lacks its json or signature text");
    return ReceiptParts{data->get<std::string>(), signature->get<std::string>()};
}

ReceiptCheck ReceiptValidator::Check(const std::string& receipt, const std::string& storeSpecificId,
                                     const std::string& transactionId) const {
    ReceiptCheck check;
    if (!key_) {
        check.reason = "no usable store public key (setting store.public_key)";
        check.keyRefused = true;
        return check;
    }
    std::optional<ReceiptParts> parts = Parse(receipt, &check.reason);
    if (!parts) return check;
    // Parts, orderId and productId can be filled in on a refused check too, so a caller must look
    // at valid before relying on them.
    check.parts = *parts;
    const std::optional<std::string> signature = engine::Base64::Decode(parts->signature);
    if (!signature || signature->empty()) {
        check.reason = "the receipt's signature is not Base64";
        return check;
    }
    // The signature covers the exact bytes of the inner text, so the string is verified as it was
    // received; parsing and writing it out again could change those bytes.
    if (!key_->VerifySha1(parts->purchaseData, *signature)) {
        check.reason = "the receipt's signature does not match its purchase data";
        check.keyRefused = true;
        return check;
    }
    const nlohmann::json data = nlohmann::json::parse(parts->purchaseData, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        check.reason = "the signed purchase data is not a JSON object";
        return check;
    }
    check.orderId = TextField(data, "orderId");
    check.productId = TextField(data, "productId");
    if (!IsOrderId(check.orderId)) {
        check.reason = "the signed purchase data has no usable orderId";
        return check;
    }
    if (check.productId != storeSpecificId) {
        check.reason =
            fmt::format("the receipt is for product \"{}\", not \"{}\"", check.productId, storeSpecificId);
        return check;
    }
    if (check.orderId != transactionId) {
        check.reason = "the receipt is for another transaction";
        return check;
    }
    // An empty packageName_, the constructor's default, turns this comparison off.
    if (!packageName_.empty() && TextField(data, "packageName") != packageName_) {
        check.reason = "the receipt is for another application";
        return check;
    }
    // A missing purchaseState passes. One that is present must be the integer 0, so 1, 0.0 and the
    // text "0" are all refused.
    if (auto state = data.find("purchaseState");
        state != data.end() && !(state->is_number_integer() && *state == 0)) {
        check.reason = "the receipt's purchase is not in the purchased state";
        return check;
    }
    check.valid = true;
    return check;
}

}  // namespace game
