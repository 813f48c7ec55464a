#pragma once

#include <optional>

namespace game {

class AdEnums {
public:
    // Ad ids of the facade's interstitial calls.
    enum class ShowType {
        NO_AD = 0,
        INTERSTITIAL = 1,
        VIDEO_REWARD = 2,
        BANNER = 3,
        INTERSTITIAL_REWARD = 4
    };

    // The kind an id names; none for an id outside the enumeration. Code switches over the kind
    // without a default, so a kind added here and handled nowhere fails the build.
    static constexpr std::optional<ShowType> KindOf(int adsId) {
        if (adsId < int(ShowType::NO_AD) || adsId > int(ShowType::INTERSTITIAL_REWARD)) return std::nullopt;
        return ShowType(adsId);
    }
};

}  // namespace game
