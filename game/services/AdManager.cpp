/*
 * Answers the game's ad calls by translating ad ids into calls on the mediation controller. The
 * first instance registers itself with SdkManager and outlives scene loads. Showing an ad goes
 * through the loaded check, which also starts a load when the format is not ready. A reward
 * request tries a rewarded video, then one fallback format, and its callback stays in rewarded_
 * until the next request replaces it. Two flags, fallbackAsked_ and fallbackShowing_, mark a plain
 * interstitial shown in place of a video, so that closing it pays the reward.
 */
#include "game/services/AdManager.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/FirstTime.h"
#include "engine/core/GameObject.h"
#include "engine/net/Application.h"
#include "game/services/AdEnums.h"
#include "game/services/Analytics.h"
#include "game/services/MaxMediationController.h"
#include "game/services/SdkManager.h"

namespace game {

AdManager* AdManager::Instance = nullptr;

using ShowType = AdEnums::ShowType;

void AdManager::Awake() {
    if (Instance && Instance != this) {
        // A duplicate on another object takes that whole object with it. One on the same object
        // only returns, since destroying the object would remove the first manager too.
        if (Instance->gameObject() != gameObject()) engine::Object::Destroy(gameObject());
        return;
    }
    SdkManager::Instance()->RegisterService(ServiceType::ADVERTISEMENT, this);
    Instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void AdManager::OnDestroy() {
    SdkManager::Instance()->UnregisterService(ServiceType::ADVERTISEMENT, this);
    // A duplicate that Awake got rid of comes through here as well, so only the instance in use
    // may clear the pointer.
    if (Instance == this) Instance = nullptr;
}

MaxMediationController* AdManager::Mediation() {
    // The handle can be empty, so callers have to check the result for null.
    MaxMediationController* mediation = MaxMediation.Get();
    if (!mediation && engine::FirstTime([] {})) {
        engine::Debug::LogError("AdManager: no mediation controller is set; no ad is ever ready");
    }
    return mediation;
}

void AdManager::Init() {
    if (MaxMediationController* mediation = Mediation()) mediation->Init();
}

// ---------------------------------------------------------------- interstitial ids

void AdManager::RegisterInterstitialListener(std::function<void()> onOpened, std::function<void()> onClosed_,
                                             std::function<void()> onLeavingApplication_,
                                             std::function<void(int)> onGetReward_) {
    // All four listeners are replaced together, so a null argument clears the one set before it.
    onOpening = std::move(onOpened);
    onClosed = std::move(onClosed_);
    onLeavingApplication = std::move(onLeavingApplication_);
    onGetReward = std::move(onGetReward_);
}

bool AdManager::ShowInterstitial(const std::string& _placement, int adsId) {
    // This check does more than ask: it starts a load when the ad is not ready, and for NO_AD it
    // calls the closed listener. It also rejects unknown ids, without which the dereference below
    // would read an empty optional.
    if (!IsInterstitialLoaded(adsId)) return false;
    MaxMediationController* mediation = Mediation();
    switch (*AdEnums::KindOf(adsId)) {  // a loaded id is a known kind
        case ShowType::NO_AD:
            return true;  // nothing to show; its check has told the closed listener
        case ShowType::INTERSTITIAL:
            // Hands the mark from the request to the ad now showing and uses it up. An ordinary
            // interstitial finds it false, so closing that one pays nothing.
            fallbackShowing_ = std::exchange(fallbackAsked_, false);
            if (mediation) mediation->ShowInterstitial(_placement);
            return true;
        case ShowType::VIDEO_REWARD:
            if (mediation) mediation->ShowRewardedAd(_placement);
            return true;
        case ShowType::INTERSTITIAL_REWARD:
            if (mediation) mediation->ShowRewardedInterstitialAd(_placement);
            return true;
        case ShowType::BANNER:
            return false;  // not a full-screen format: never reads as loaded
    }
    return false;
}

bool AdManager::ShowInterstitial(const std::string& _placement, int adsId, std::function<void()> onOpened,
                                 std::function<void()> onClosed_, std::function<void()> onLeavingApplication_,
                                 std::function<void(int)> onGetReward_) {
    // Listeners are registered before the show because the NO_AD check calls the closed listener
    // straight away, inside the call below.
    if (IAdsManager* service = SdkManager::Instance()->AdsManager())
        service->RegisterInterstitialListener(std::move(onOpened), std::move(onClosed_),
                                              std::move(onLeavingApplication_), std::move(onGetReward_));
    return ShowInterstitial(_placement, adsId);
}

bool AdManager::IsInterstitialLoaded(int adsId) {
    const std::optional<ShowType> kind = AdEnums::KindOf(adsId);
    if (!kind) return false;
    MaxMediationController* mediation = Mediation();
    switch (*kind) {
        case ShowType::NO_AD:
            // NO_AD counts as ready and as already closed, so code waiting for the ad to close
            // carries on.
            if (onClosed) onClosed();
            return true;
        case ShowType::INTERSTITIAL:
            // Not ready means asking for a load and returning false at once; a later call can then
            // find the ad loaded. The two cases below follow the same pattern.
            if (mediation && mediation->IsLoadInterstitial()) return true;
            if (mediation) mediation->LoadInterstitial();
            return false;
        case ShowType::VIDEO_REWARD:
            if (mediation && mediation->IsLoadRewardedAd()) return true;
            if (mediation) mediation->LoadRewardedAd();
            return false;
        case ShowType::INTERSTITIAL_REWARD:
            if (mediation && mediation->IsRewardedInterstitialAdReady()) return true;
            if (mediation) mediation->LoadRewardedInterstitialAd();
            return false;
        case ShowType::BANNER:
            return false;
    }
    return false;
}

bool AdManager::HideInterstitial(int /*adsId*/) {
    return false;
}

// ---------------------------------------------------------------- rewarded

bool AdManager::UsesRewardedInterstitial() const {
    // Reads the handle directly, as Mediation() is not const and logs an error when nothing is
    // set.
    const MaxMediationController* mediation = MaxMediation.Get();
    return mediation && HasFlag(mediation->TypeAdsUse, TypeAdsMax::Inter_Reward);
}

bool AdManager::IsReady() {
    MaxMediationController* mediation = Mediation();
    if (!mediation) return false;
    // Only a rewarded video counts as ready. Otherwise the fallback format in use is asked to
    // load, and the result is still false even if that fallback could be shown; ShowAdsReward
    // checks it separately.
    if (mediation->IsLoadRewardedAd()) return true;
    if (UsesRewardedInterstitial())
        mediation->LoadRewardedInterstitialAd();
    else
        mediation->LoadInterstitial();
    return false;
}

RewardAdStatus AdManager::ShowAdsReward(std::function<void(int)> OnRewarded, const std::string& _placement,
                                        bool isAutoLog) {
    // Stored before any check, so even a request that ends without an ad replaces the previous
    // callback and placement.
    rewarded_ = std::move(OnRewarded);
    placement_ = _placement;

    // Being offline ends the request before any ad is checked or asked to load.
    if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
        if (isAutoLog) {
            Analytics::LogEventByName("Monetize_reward_no_internet");
            Analytics::LogEventByName("Monetize_interstitial_no_internet");
        }
        return RewardAdStatus::NoInternet;
    }

    if (IsReady()) {
        ShowInterstitial(_placement, int(ShowType::VIDEO_REWARD), nullptr, nullptr, nullptr,
                         [this](int x) { OnVideoRewarded(x); });
        return RewardAdStatus::ShowVideoReward;
    }

    if (isAutoLog) Analytics::LogEventByName("Monetize_no_reward");

    MaxMediationController* mediation = Mediation();
    // The controller's flags choose one fallback. With rewarded interstitials in use, a plain
    // interstitial is not tried even when the rewarded one is not ready.
    if (UsesRewardedInterstitial()) {
        if (mediation && mediation->IsRewardedInterstitialAdReady()) {
            ShowInterstitial(_placement, int(ShowType::INTERSTITIAL_REWARD), nullptr, nullptr, nullptr,
                             [this](int x) { OnFallbackRewarded(x); });
            return RewardAdStatus::ShowInterstitialReward;
        }
    } else if (mediation && mediation->IsLoadInterstitial()) {
        // Raised only around this call, for ShowInterstitial to pick up. Lowering it afterwards
        // covers a show that returned before using it, which would otherwise make the next
        // ordinary interstitial pay a reward.
        fallbackAsked_ = true;
        ShowInterstitial(_placement, int(ShowType::INTERSTITIAL), nullptr, nullptr, nullptr,
                         [this](int x) { OnFallbackRewarded(x); });
        fallbackAsked_ = false;
        return RewardAdStatus::ShowInterstitialReward;
    }

    if (isAutoLog) {
        Analytics::LogEventByName("Monetize_no_interstitial");
        Analytics::LogEventByName("Monetize_no_reward_no_interstitial");
    }
    return RewardAdStatus::NoVideoNoInterstitialReward;
}

// Both read the latest request's callback: a newer request replaces an older one's reward.
void AdManager::OnVideoRewarded(int x) {
    if (!rewarded_) return;
    Analytics::LogEventWatchVideo(placement_);
    // Calls a copy, because the callback may itself request another ad and so overwrite rewarded_
    // while it is running.
    std::function<void(int)> callback = rewarded_;
    callback(x);
}

void AdManager::OnFallbackRewarded(int x) {
    // Differs from the video path in logging no watched-video event.
    if (!rewarded_) return;
    std::function<void(int)> callback = rewarded_;
    callback(x);
}

// The interstitial format grants no reward of its own: the one watched in place of a video pays
// when it closes, through the reward listener as a video's grant would.
void AdManager::OnInterstitialHidden() {
    // The flag is cleared before the listener runs, so one ad pays at most once, and a new request
    // made inside the listener starts with a clean flag.
    if (!std::exchange(fallbackShowing_, false) || !onGetReward) return;
    std::function<void(int)> listener = onGetReward;
    listener(1);
}

void AdManager::OnInterstitialDisplayFailed() {
    // An ad that failed to appear must not pay, so the mark goes before a later hidden call could
    // find it.
    fallbackShowing_ = false;
}

// ---------------------------------------------------------------- banner

bool AdManager::ShowBanner(int /*bannerId*/) {
    MaxMediationController* mediation = Mediation();
    if (!mediation) return false;
    try {
        // A standard exception from the controller is logged and becomes false, so callers see a
        // failed banner as one that was not shown.
        return mediation->ShowBanner();
    } catch (const std::exception& ex) {
        engine::Debug::LogError(fmt::format("AdManager: showing the banner failed: {}", ex.what()));
        return false;
    }
}

bool AdManager::HideBanner(int /*bannerId*/) {
    if (MaxMediationController* mediation = Mediation()) mediation->HideBanner();
    // True even without a controller, as there is then no banner to hide.
    return true;
}

void AdManager::RegisterBannerListener(std::function<void()> /*onOpened*/, std::function<void()> /*onClosed*/,
                                       std::function<void()> /*onLeavingApplication*/) {}

// ---------------------------------------------------------------- not supported

void AdManager::NotSupported(const char* operation) {
    // Logs before throwing, so the message is kept even if a caller swallows the exception. It
    // never returns normally, which is why the bool and float methods below have no return
    // statement.
    const std::string message = fmt::format("AdManager::{} is not supported", operation);
    engine::Debug::LogError(message);
    throw std::logic_error(message);
}

void AdManager::LoadInterstitial(int /*adsId*/, bool /*isRefresh*/) {
    NotSupported("LoadInterstitial");
}
bool AdManager::OnBack() {
    NotSupported("OnBack");
}
float AdManager::GetBannerWidth() {
    NotSupported("GetBannerWidth");
}
float AdManager::GetBannerHeight() {
    NotSupported("GetBannerHeight");
}

}  // namespace game
