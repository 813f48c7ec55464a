#pragma once

namespace game {

// The answer to a rewarded-ad request.
enum class RewardAdStatus {
    NoInternet = 0,
    ShowVideoReward = 1,
    ShowInterstitialReward = 2,
    NoVideoNoInterstitialReward = 3
};

}  // namespace game
