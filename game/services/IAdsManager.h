/*
 * Abstract contract for interstitial, rewarded and banner adverts, with no behaviour of its own.
 * Return values answer the caller at once, while callbacks report what becomes of an advert
 * afterwards. Interstitial callbacks can be registered ahead of time or passed with the show call;
 * banner callbacks are registered, and the reward callback comes with its show call.
 */
#pragma once

#include <functional>
#include <string>

#include "game/services/IZkService.h"
#include "game/services/RewardAdStatus.h"

namespace game {

// What the game asks of an advertising service. Ad ids follow AdEnums::ShowType.
class IAdsManager : public IZkService {
public:
    virtual void RegisterInterstitialListener(std::function<void()> onOpened, std::function<void()> onClosed,
                                              std::function<void()> onLeavingApplication,
                                              std::function<void(int)> onGetReward) = 0;
    virtual void LoadInterstitial(int adsId, bool isRefresh) = 0;
    virtual bool ShowInterstitial(const std::string& _placement, int adsId) = 0;
    // Takes its callbacks in the same order as RegisterInterstitialListener. The first three share
    // one type, so the compiler cannot catch two that are swapped.
    virtual bool ShowInterstitial(const std::string& _placement, int adsId, std::function<void()> onOpened,
                                  std::function<void()> onClosed, std::function<void()> onLeavingApplication,
                                  std::function<void(int)> onGetReward) = 0;
    virtual bool HideInterstitial(int adsId) = 0;
    virtual bool IsInterstitialLoaded(int adsId) = 0;
    virtual bool OnBack() = 0;
    virtual RewardAdStatus ShowAdsReward(std::function<void(int)> OnRewarded, const std::string& _placement,
                                         bool isAutoLog) = 0;
    virtual void RegisterBannerListener(std::function<void()> onOpened, std::function<void()> onClosed,
                                        std::function<void()> onLeavingApplication) = 0;
    virtual bool ShowBanner(int bannerId) = 0;
    virtual bool HideBanner(int bannerId) = 0;
    virtual float GetBannerWidth() = 0;
    virtual float GetBannerHeight() = 0;
};

}  // namespace game
