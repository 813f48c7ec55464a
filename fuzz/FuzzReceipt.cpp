// Purchase receipts as the store delivers them, checked against the example settings' public key.
#include <fstream>

#include "FuzzSupport.h"
#include "game/services/ReceiptValidator.h"

namespace {

const game::ReceiptValidator& Validator() {
    static const game::ReceiptValidator validator = [] {
        std::ifstream in(std::string(MORPHLET_CONTENT_DIR) + "/config.example.json");
        const auto settings = nlohmann::json::parse(in, nullptr, false);
        std::string key;
        if (settings.is_object() && settings.contains("store") && settings["store"].is_object())
            key = settings["store"].value("public_key", "");
        return game::ReceiptValidator(key, "com.example.morphlet");
    }();
    return validator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string receipt(FuzzText(data, size));
    std::string why;
    (void)game::ReceiptValidator::Parse(receipt, &why);
    const game::ReceiptCheck check =
        Validator().Check(receipt, "com.example.morphlet.coins_1", "LOCAL.000001");
    // A valid receipt names exactly what was delivered.
    if (check.valid && (check.orderId != "LOCAL.000001" || check.productId != "com.example.morphlet.coins_1"))
        __builtin_trap();
    return 0;
}
