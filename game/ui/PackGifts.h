#pragma once

#include <cstdint>
#include <string>

#include "game/data/DataShopIap.h"

namespace game {

// What a purchase pack grants, as its shop row shows it: every GOLD gift summed, the no-ads flag,
// the pet. Gift kinds that grant nothing are left out.
struct PackGifts {
    int64_t gold = 0;
    bool removesAds = false;
    bool pet = false;

    static PackGifts Of(const InfoPackage& pack);
    // "+3300", "NO ADS", "NO ADS + 20000".
    std::string Caption() const;
};

}  // namespace game
