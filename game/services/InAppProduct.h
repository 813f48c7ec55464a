#pragma once

#include <string>
#include <vector>

#include "platform/sdk/api/PurchasingTypes.h"

namespace game {

// One product of the purchase catalogue; the catalogue lists them in IdPack order.
struct InAppProduct {
    std::string name;
    std::string productId;  // at the store
    ProductType productType = ProductType::Consumable;
    std::string iosAppStoreId;  // not read on this platform

    // The eight packs from the settings (iap.products.<PACK NAME>: product_id, type,
    // ios_app_store_id). A pack the settings leave out or get wrong is sold as
    // "<app.package_id>.<pack name in lower case>", coins consumable and no-ads non-consumable.
    static std::vector<InAppProduct> FromSettings();
};

}  // namespace game
