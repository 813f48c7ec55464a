#pragma once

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
};

}  // namespace game
