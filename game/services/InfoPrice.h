#pragma once

#include <optional>
#include <string>

#include "platform/sdk/api/PurchasingTypes.h"

namespace game {

// A pack's price for display: "?" until the store has told its metadata.
struct InfoPrice {
    std::string priceDefault = "?";
    std::optional<ProductMetadata> Metadata;

    std::string localizedPrice() const { return Metadata ? Metadata->localizedPriceString : priceDefault; }
};

}  // namespace game
