/*
 * Builds the purchase catalogue from built-in defaults and the iap.products settings. Each pack
 * starts as a complete default product, and a settings entry then replaces single fields where its
 * values can be used. A bad or absent setting therefore costs at most a warning, and the pack
 * stays in the list.
 */
#include "game/services/InAppProduct.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"
#include "game/services/IdPack.h"

namespace game {
namespace {

// Store product ids are short words of letters, digits, dots and underscores.
bool IsProductId(const std::string& id) {
    // The emptiness test also rejects the "" that FromSettings passes when an entry has no
    // product_id.
    if (id.empty() || id.size() > 150) return false;
    // The unsigned type matters: std::isalnum is undefined for the negative values a plain char
    // can hold.
    for (unsigned char c : id)
        if (!std::isalnum(c) && c != '.' && c != '_') return false;
    return true;
}

InAppProduct DefaultProduct(IdPack pack) {
    std::string name(IdPackName(pack));
    std::string lower;
    for (char c : name)
        lower += char(std::tolower(static_cast<unsigned char>(c)));
    // With the fallback package, a pack named ABC would be sold as "com.example.morphlet.abc".
    const std::string package = engine::Settings::GetString("app.package_id", "com.example.morphlet");
    return {name, package + "." + lower,
            IsNoAdsPack(pack) ? ProductType::NonConsumable : ProductType::Consumable, ""};
}

}  // namespace

std::vector<InAppProduct> InAppProduct::FromSettings() {
    const nlohmann::json products = engine::Settings::GetJson("iap.products");
    // Null passes silently, so leaving the whole setting out is a normal case; any other
    // non-object is reported and then ignored.
    if (!products.is_null() && !products.is_object())
        engine::Debug::LogWarning("Purchasing: setting iap.products should be an object by pack name");
    std::vector<InAppProduct> list;
    for (int i = 0; i < kIdPackCount; ++i) {
        const IdPack pack = IdPack(i);
        InAppProduct product = DefaultProduct(pack);
        const std::string key(IdPackName(pack));
        // The contains test must come first, because operator[] on a const json object is
        // undefined for a missing key.
        if (products.is_object() && products.contains(key)) {
            const nlohmann::json& entry = products[key];
            const std::string id = entry.is_object() ? entry.value("product_id", "") : "";
            const std::string type = entry.is_object() ? entry.value("type", "") : "";
            if (IsProductId(id)) {
                product.productId = id;
            } else {
                engine::Debug::LogWarning(
                    fmt::format("Purchasing: iap.products.{} has no usable product_id; selling {}", key,
                                product.productId));
            }
            // An empty type keeps the default type without a warning; only a non-empty text that
            // fails to parse is reported.
            if (!type.empty() && !ParseProductType(type, product.productType))
                engine::Debug::LogWarning(
                    fmt::format("Purchasing: iap.products.{}.type \"{}\" is unknown", key, type));
            if (entry.is_object() && entry.contains("ios_app_store_id") &&
                entry["ios_app_store_id"].is_string())
                product.iosAppStoreId = entry["ios_app_store_id"].get<std::string>();
        }
        list.push_back(std::move(product));
    }
    return list;
}

}  // namespace game
