/*
 * Folds a pack's gift list into totals in a single pass, then words those totals as a short
 * caption.
 */
#include "game/ui/PackGifts.h"

#include <fmt/format.h>

namespace game {

PackGifts PackGifts::Of(const InfoPackage& pack) {
    PackGifts gifts;
    for (const DataElementGift& gift : pack.listRewardPack) {
        switch (gift.type) {
            case TypeGift::GOLD:
                gifts.gold += gift.amount;
                break;
            case TypeGift::REMOVE_ADS:
                gifts.removesAds = true;
                break;
            case TypeGift::PET:
                gifts.pet = true;
                break;
            default:
                break;
        }
    }
    return gifts;
}

// The pet never appears in the text. Without the no-ads flag, a pack with no gold still reads
// "+0".
std::string PackGifts::Caption() const {
    if (!removesAds) return fmt::format("+{0}", gold);
    return gold > 0 ? fmt::format("NO ADS + {0}", gold) : std::string("NO ADS");
}

}  // namespace game
