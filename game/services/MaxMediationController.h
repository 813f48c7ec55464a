/*
 * Declares the component that stands between the ads facade and the mediation SDK. The public
 * methods are what the facade calls: Init once, then the readiness checks and the load, show and
 * hide requests. The private handlers are entered from SDK callbacks and keep the retry counters,
 * the game's time and the next load in step. The unit ids link the two sides, since an empty one
 * turns a settings-based format off everywhere.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/flow/GameServices.h"
#include "game/services/AdFormat.h"
#include "game/services/TypeAdsMax.h"
#include "platform/sdk/api/IAdMediationSdk.h"

namespace game {

class AdManager;

// Wraps the ad-mediation SDK for the ads facade: starts it, keeps one ad of each full-screen format
// loaded (backing off on failures), shows ads on request, reports clicks and impressions to
// attribution and hands every paid impression to revenue reporting. Inert until Init.
class MaxMediationController : public engine::Component {
public:
    // Set in the game scene.
    engine::Handle<AdManager> adsManager;
    // Gives the reward handler the player's profile and the banner handler the game manager;
    // CheckReferences requires it.
    ServicesRef services;
    // Must be final before Init, because it's read twice: once to choose which unit ids to fetch
    // and again to choose which formats to start.
    TypeAdsMax TypeAdsUse = TypeAdsMax::Inter | TypeAdsMax::Banner | TypeAdsMax::Reward;

    bool isBannerShowing = false;
    bool isMRecShowing = false;
    // Failed loads in a row for this format; RetryLater raises it and passes it to RetryDelay.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;

    // From the settings at Init; empty when missing or malformed (that format stays off).
    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    std::string RewardedInterstitialAdUnitId = "unused";  // no such unit is served
    std::string MRecAdUnitId;

    // Only the first call has an effect. The formats start later, when the SDK reports that it's
    // initialised.
    void Init();
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "MaxMediationController");
    }

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();
    // Tells whether an interstitial is ready to show; it doesn't start a load.
    bool IsLoadInterstitial();
    bool IsLoadRewardedAd();
    bool IsRewardedInterstitialAdReady();
    void ShowInterstitial(const std::string& placement);
    void ShowRewardedAd(const std::string& placeId);
    void ShowRewardedInterstitialAd(const std::string& placeId);
    // Returns true in every case, banner or not.
    bool ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();

    // 2^min(6, failures) seconds.
    static float RetryDelay(int failures);

private:
    // May be null, so code that doesn't run from an SDK callback must check it.
    IAdMediationSdk* Sdk() const;
    void ReadSettings();
    void OnSdkInitialized(const MediationSdkConfiguration& configuration);
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeRewardedInterstitialAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    // Raises the given counter and calls load after the matching delay. The reference must be to a
    // member, one per format.
    void RetryLater(int& attempts, void (MaxMediationController::*load)());
    void ClearAppOpenShowFlag();

    // The parameters of these handlers must match the pointer types in FormatHandlers exactly,
    // even where a handler ignores them.
    void OnInterstitialLoaded(const std::string& unit, const MediationAdInfo& info);
    void OnInterstitialLoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void OnInterstitialDisplayFailed(const std::string& unit, const MediationErrorInfo& error,
                                     const MediationAdInfo& info);
    void OnInterstitialHidden(const std::string& unit, const MediationAdInfo& info);
    void OnInterstitialClicked(const std::string& unit, const MediationAdInfo& info);
    void OnInterstitialRevenuePaid(const std::string& unit, const MediationAdInfo& info);
    void OnInterstitialDisplayed(const std::string& unit, const MediationAdInfo& info);

    void OnRewardedLoaded(const std::string& unit, const MediationAdInfo& info);
    void OnRewardedLoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void OnRewardedDisplayFailed(const std::string& unit, const MediationErrorInfo& error,
                                 const MediationAdInfo& info);
    void OnRewardedDisplayed(const std::string& unit, const MediationAdInfo& info);
    void OnRewardedClicked(const std::string& unit, const MediationAdInfo& info);
    void OnRewardedHidden(const std::string& unit, const MediationAdInfo& info);
    // Bound for rewarded interstitials as well, as is OnRewardedRevenuePaid.
    void OnRewardedReceivedReward(const std::string& unit, const MediationReward& reward,
                                  const MediationAdInfo& info);
    void OnRewardedRevenuePaid(const std::string& unit, const MediationAdInfo& info);

    void OnRewardedInterstitialLoaded(const std::string& unit, const MediationAdInfo& info);
    void OnRewardedInterstitialLoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void OnRewardedInterstitialDisplayFailed(const std::string& unit, const MediationErrorInfo& error,
                                             const MediationAdInfo& info);
    void OnRewardedInterstitialDisplayed(const std::string& unit, const MediationAdInfo& info);
    void OnRewardedInterstitialHidden(const std::string& unit, const MediationAdInfo& info);

    void OnBannerLoaded(const std::string& unit, const MediationAdInfo& info);
    void OnBannerLoadFailed(const std::string& unit, const MediationErrorInfo& error);
    void OnBannerClicked(const std::string& unit, const MediationAdInfo& info);
    void OnBannerRevenuePaid(const std::string& unit, const MediationAdInfo& info);

    // formatText and type must describe the same format, since both are passed on to analytics.
    void SendRevenue(const MediationAdInfo& info, const char* formatText, AdFormat type);
    void SendAttribution(const std::string& name, const std::string& entry);

    // Set by the first Init and never cleared, even if that call found no SDK or key.
    bool started_ = false;
};

}  // namespace game
