#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// "consumable", "non_consumable", "subscription"; false on anything else.
bool ParseProductType(const std::string& text, ProductType& type);
const char* ProductTypeName(ProductType type);

// The stores a purchasing service can sit on.
enum class AppStore {
    NotSpecified,
    GooglePlay,
    SamsungApps,
    AppleAppStore,
    MacAppStore,
    WindowsStore,
    LocalStore
};

struct ProductDefinition {
    std::string id;
    std::string storeSpecificId;
    ProductType type = ProductType::Consumable;
    bool enabled = true;
};

// What the store says of a product, in the player's own currency.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    double localizedPrice = 0.0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = false;
    // Of the purchase being delivered; empty otherwise.
    std::string transactionID;
    std::string receipt;
    bool hasReceipt() const { return !receipt.empty(); }
};

// One product of a purchasing configuration: its identifier, type and the identifiers it has at
// particular stores ("GooglePlay" → "coins_1").
struct CatalogueProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::map<std::string, std::string> storeIds;
};

// What the game asks the purchasing service to sell.
class PurchasingConfiguration {
public:
    void AddProduct(const std::string& id, ProductType type,
                    std::map<std::string, std::string> storeIds = {});
    const std::vector<CatalogueProduct>& products() const { return products_; }

private:
    std::vector<CatalogueProduct> products_;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

struct PurchaseFailureDescription {
    std::string productId;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    std::string message;
};

// What the listener answers for a delivered purchase: finished, or to be delivered again later.
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseEventArgs {
    Product purchasedProduct;
};

// Header-only: the game and the platform both use these without linking each other.
inline bool ParseProductType(const std::string& text, ProductType& type) {
    if (text == "consumable")
        type = ProductType::Consumable;
    else if (text == "non_consumable")
        type = ProductType::NonConsumable;
    else if (text == "subscription")
        type = ProductType::Subscription;
    else
        return false;
    return true;
}

inline const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable:
            return "consumable";
        case ProductType::NonConsumable:
            return "non_consumable";
        case ProductType::Subscription:
            return "subscription";
    }
    return "consumable";
}

inline void PurchasingConfiguration::AddProduct(const std::string& id, ProductType type,
                                                std::map<std::string, std::string> storeIds) {
    for (CatalogueProduct& p : products_)
        if (p.id == id) {
            p.type = type;
            for (auto& [store, storeId] : storeIds)
                p.storeIds[store] = storeId;
            return;
        }
    products_.push_back({id, type, std::move(storeIds)});
}

inline const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid:
            return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace game
