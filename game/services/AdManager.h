#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/IAdsManager.h"

namespace game {

class MaxMediationController;

// The one entry point through which the game asks for advertising. It decides what a rewarded request
// gets (the video, an interstitial in its place, or nothing) and leaves loading and showing to the
// mediation controller.
class AdManager : public engine::Component, public IAdsManager {
public:
    static AdManager* Instance;

    // Set in the game scene.
    engine::Handle<MaxMediationController> MaxMediation;

    // Listener slots: the last registration holds until the next.
    std::function<void()> onLoaded;
    std::function<void(const std::string&)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void()> onClosed;
    std::function<void()> onLeavingApplication;
    std::function<void(int)> onGetReward;

    void Awake() override;
    void OnDestroy() override;

    void Init();

    void RegisterInterstitialListener(std::function<void()> onOpened, std::function<void()> onClosed,
                                      std::function<void()> onLeavingApplication,
                                      std::function<void(int)> onGetReward) override;
    void LoadInterstitial(int adsId, bool isRefresh) override;
    bool ShowInterstitial(const std::string& _placement, int adsId) override;
    bool ShowInterstitial(const std::string& _placement, int adsId, std::function<void()> onOpened,
                          std::function<void()> onClosed, std::function<void()> onLeavingApplication,
                          std::function<void(int)> onGetReward) override;
    bool HideInterstitial(int adsId) override;
    bool IsInterstitialLoaded(int adsId) override;
    bool OnBack() override;
    RewardAdStatus ShowAdsReward(std::function<void(int)> OnRewarded, const std::string& _placement,
                                 bool isAutoLog) override;
    void RegisterBannerListener(std::function<void()> onOpened, std::function<void()> onClosed,
                                std::function<void()> onLeavingApplication) override;
    bool ShowBanner(int bannerId) override;
    bool HideBanner(int bannerId) override;
    float GetBannerWidth() override;
    float GetBannerHeight() override;

    // From the mediation controller: an interstitial was closed, or could not be shown. One shown in
    // place of a rewarded video pays the reward listener when the player has sat through it.
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();

private:
    // The rewarded video is ready; if not, a load of the fallback format is started.
    bool IsReady();
    bool UsesRewardedInterstitial() const;
    MaxMediationController* Mediation();
    void OnVideoRewarded(int x);
    void OnFallbackRewarded(int x);
    [[noreturn]] static void NotSupported(const char* operation);

    std::function<void(int)> rewarded_;
    std::string placement_;
    bool fallbackAsked_ = false;    // the next interstitial shown stands in for a rewarded video
    bool fallbackShowing_ = false;  // the interstitial on screen does
};

}  // namespace game
