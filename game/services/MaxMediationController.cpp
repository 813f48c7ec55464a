/*
 * Drives the ad-mediation SDK through its callbacks. Init reads the unit ids and starts the SDK;
 * its initialised report then subscribes the handlers of each chosen format and requests the first
 * load. From there each full-screen format runs in a cycle: a loaded ad waits for a Show call,
 * being displayed holds the game's time, and being hidden or failing to display lifts it and loads
 * the next. Failed loads come back through RetryLater with a growing delay. Paid impressions of
 * the subscribed formats end in SendRevenue.
 */
#include "game/services/MaxMediationController.h"
#include "game/flow/GameEvents.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/ReferenceCheck.h"
#include "engine/core/WhileAlive.h"
#include "game/common/TimeScale.h"
#include "game/flow/GameManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdSettings.h"
#include "game/services/AnalyticsRevenueAds.h"
#include "game/services/AppOpenAdManager.h"
#include "platform/sdk/api/IAttributionSdk.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

using engine::Debug;

namespace {

// SDK callbacks may outlive the controller: each reaches it through a weak handle.
template <typename... Args>
auto Bind(MaxMediationController* self, void (MaxMediationController::*handler)(Args...)) {
    // Args come from the handler's own signature, so the lambda takes reference parameters as
    // references. The raw self is used only inside the WhileAlive wrapper.
    return engine::WhileAlive(self, [self, handler](Args... args) { (self->*handler)(args...); });
}

using C = MaxMediationController;

// The controller's handlers of one format's callbacks; a null one stays unsubscribed.
struct FormatHandlers {
    // The designated initialisers below must name these fields in declaration order, so a field
    // moved here has to move in those lists too.
    void (C::*loaded)(const std::string&, const MediationAdInfo&) = nullptr;
    void (C::*loadFailed)(const std::string&, const MediationErrorInfo&) = nullptr;
    void (C::*displayFailed)(const std::string&, const MediationErrorInfo&, const MediationAdInfo&) = nullptr;
    void (C::*displayed)(const std::string&, const MediationAdInfo&) = nullptr;
    void (C::*clicked)(const std::string&, const MediationAdInfo&) = nullptr;
    void (C::*hidden)(const std::string&, const MediationAdInfo&) = nullptr;
    void (C::*rewardReceived)(const std::string&, const MediationReward&, const MediationAdInfo&) = nullptr;
    void (C::*revenuePaid)(const std::string&, const MediationAdInfo&) = nullptr;
};

// Turns member pointers into bound callbacks. Fields left null keep the default value they have in
// MediationAdEvents.
MediationAdEvents EventsOf(C* self, const FormatHandlers& h) {
    MediationAdEvents events;
    if (h.loaded) events.loaded = Bind(self, h.loaded);
    if (h.loadFailed) events.loadFailed = Bind(self, h.loadFailed);
    if (h.displayFailed) events.displayFailed = Bind(self, h.displayFailed);
    if (h.displayed) events.displayed = Bind(self, h.displayed);
    if (h.clicked) events.clicked = Bind(self, h.clicked);
    if (h.hidden) events.hidden = Bind(self, h.hidden);
    if (h.rewardReceived) events.rewardReceived = Bind(self, h.rewardReceived);
    if (h.revenuePaid) events.revenuePaid = Bind(self, h.revenuePaid);
    return events;
}

}  // namespace

float MaxMediationController::RetryDelay(int failures) {
    // One failure gives 2 seconds, three give 8, and six or more give 64. The cap keeps a long
    // offline spell from pushing the next attempt ever further away.
    return std::pow(2.f, float(std::min(6, failures)));
}

// Looked up anew on each call and null when no SDK is installed. The Initialize methods use it
// unchecked because they run only from the SDK's own initialised callback; methods that can be
// called at other times test it.
IAdMediationSdk* MaxMediationController::Sdk() const {
    return PlatformSdks::Mediation();
}

// ---------------------------------------------------------------- start-up

void MaxMediationController::ReadSettings() {
    MaxSdkKey = AdSettings::SdkKey("ads are off");
    // Without a key no unit id is read, so the load and show guards keep interstitials, rewarded
    // videos and the banner off.
    if (MaxSdkKey.empty()) return;
    // A format not chosen in TypeAdsUse keeps its empty unit id, which is what the later guards
    // test.
    if (HasFlag(TypeAdsUse, TypeAdsMax::Inter))
        InterstitialAdUnitId = AdSettings::AdUnit(AdSettings::kInterstitialUnit, "interstitials are off");
    if (HasFlag(TypeAdsUse, TypeAdsMax::Reward))
        RewardedAdUnitId = AdSettings::AdUnit(AdSettings::kRewardedUnit, "rewarded videos are off");
    if (HasFlag(TypeAdsUse, TypeAdsMax::Banner))
        BannerAdUnitId = AdSettings::AdUnit(AdSettings::kBannerUnit, "the banner is off");
}

void MaxMediationController::Init() {
    if (started_) return;
    // Set before the checks below, so an Init that stops for lack of an SDK or a key isn't
    // repeated by a second call.
    started_ = true;
    IAdMediationSdk* sdk = Sdk();
    if (!sdk) {
        Debug::LogError("MaxMediationController: no ad-mediation SDK is installed; ads are off");
        return;
    }
    ReadSettings();
    if (MaxSdkKey.empty()) return;

    // Registered before InitializeSdk, so the report can't arrive before anyone listens. The user
    // id and the key are likewise handed over before the start.
    sdk->SetSdkInitializedCallback(Bind(this, &MaxMediationController::OnSdkInitialized));
    IAttributionSdk* attribution = PlatformSdks::Attribution();
    if (!attribution)
        Debug::LogWarning("MaxMediationController: no attribution SDK; the ad user id is empty");
    // Attribution is optional: without it the id is empty and ads still start.
    sdk->SetUserId(attribution ? attribution->GetDeviceId() : std::string());
    sdk->SetSdkKey(MaxSdkKey);
    sdk->InitializeSdk();
}

// The second half of Init, run when the SDK reports back. ReadSettings has finished by then, so
// each Initialize method can rely on its unit id being either filled or deliberately empty.
void MaxMediationController::OnSdkInitialized(const MediationSdkConfiguration& /*configuration*/) {
    Debug::Log("MAX SDK Initialized");
    if (HasFlag(TypeAdsUse, TypeAdsMax::Inter)) InitializeInterstitialAds();
    if (HasFlag(TypeAdsUse, TypeAdsMax::Reward)) InitializeRewardedAds();
    if (HasFlag(TypeAdsUse, TypeAdsMax::Inter_Reward)) InitializeRewardedInterstitialAds();
    if (HasFlag(TypeAdsUse, TypeAdsMax::Banner)) InitializeBannerAds();
    if (HasFlag(TypeAdsUse, TypeAdsMax::MRec)) InitializeMRecAds();
}

void MaxMediationController::InitializeInterstitialAds() {
    if (InterstitialAdUnitId.empty()) return;
    // Handlers go in before the first load, so its result, good or bad, reaches them. A missed
    // failure would mean no retry and no ad for the session.
    Sdk()->SetFullScreenEvents(FullScreenAdKind::Interstitial,
                               EventsOf(this, {.loaded = &C::OnInterstitialLoaded,
                                               .loadFailed = &C::OnInterstitialLoadFailed,
                                               .displayFailed = &C::OnInterstitialDisplayFailed,
                                               .displayed = &C::OnInterstitialDisplayed,
                                               .clicked = &C::OnInterstitialClicked,
                                               .hidden = &C::OnInterstitialHidden,
                                               .revenuePaid = &C::OnInterstitialRevenuePaid}));
    LoadInterstitial();
}

void MaxMediationController::InitializeRewardedAds() {
    if (RewardedAdUnitId.empty()) return;
    // Same order as for interstitials, plus rewardReceived, which is the only callback here that
    // pays the player.
    Sdk()->SetFullScreenEvents(FullScreenAdKind::Rewarded,
                               EventsOf(this, {.loaded = &C::OnRewardedLoaded,
                                               .loadFailed = &C::OnRewardedLoadFailed,
                                               .displayFailed = &C::OnRewardedDisplayFailed,
                                               .displayed = &C::OnRewardedDisplayed,
                                               .clicked = &C::OnRewardedClicked,
                                               .hidden = &C::OnRewardedHidden,
                                               .rewardReceived = &C::OnRewardedReceivedReward,
                                               .revenuePaid = &C::OnRewardedRevenuePaid}));
    LoadRewardedAd();
}

// Its grant and its price go the rewarded video's way; without its events a shown one would never
// pay the player.
void MaxMediationController::InitializeRewardedInterstitialAds() {
    Sdk()->SetFullScreenEvents(FullScreenAdKind::RewardedInterstitial,
                               EventsOf(this, {.loaded = &C::OnRewardedInterstitialLoaded,
                                               .loadFailed = &C::OnRewardedInterstitialLoadFailed,
                                               .displayFailed = &C::OnRewardedInterstitialDisplayFailed,
                                               .displayed = &C::OnRewardedInterstitialDisplayed,
                                               .hidden = &C::OnRewardedInterstitialHidden,
                                               .rewardReceived = &C::OnRewardedReceivedReward,
                                               .revenuePaid = &C::OnRewardedRevenuePaid}));
    LoadRewardedInterstitialAd();
}

// Banners take no part in the load and retry cycle of the full-screen formats: a failed load is
// only logged, and no handler holds the game's time for them.
void MaxMediationController::InitializeBannerAds() {
    if (BannerAdUnitId.empty()) return;
    IAdMediationSdk* sdk = Sdk();
    sdk->SetBannerEvents(EventsOf(this, {.loaded = &C::OnBannerLoaded,
                                         .loadFailed = &C::OnBannerLoadFailed,
                                         .clicked = &C::OnBannerClicked,
                                         .revenuePaid = &C::OnBannerRevenuePaid}));
    // Not shown here: the loaded report shows it.
    sdk->CreateBanner(BannerAdUnitId, AdViewPosition::BottomCenter);
    // Needs the banner to exist, so it follows CreateBanner.
    sdk->SetBannerBackgroundColor(BannerAdUnitId, engine::Color::black());
}

// Creates the view only; ToggleMRecVisibility shows and hides it.
void MaxMediationController::InitializeMRecAds() {
    Sdk()->CreateMRec(MRecAdUnitId, AdViewPosition::BottomCenter);
}

// ---------------------------------------------------------------- loading and showing

void MaxMediationController::LoadInterstitial() {
    // Also reached from the retry timer and the hidden and display-failed handlers. An empty unit
    // id makes it do nothing, so calls before Init or with the format off are harmless.
    IAdMediationSdk* sdk = Sdk();
    if (sdk && !InterstitialAdUnitId.empty()) sdk->Load(FullScreenAdKind::Interstitial, InterstitialAdUnitId);
}

void MaxMediationController::LoadRewardedAd() {
    IAdMediationSdk* sdk = Sdk();
    if (sdk && !RewardedAdUnitId.empty()) sdk->Load(FullScreenAdKind::Rewarded, RewardedAdUnitId);
}

// Unlike the other two loads, this one skips the request while an ad is already waiting.
void MaxMediationController::LoadRewardedInterstitialAd() {
    IAdMediationSdk* sdk = Sdk();
    if (sdk && !IsRewardedInterstitialAdReady())
        sdk->Load(FullScreenAdKind::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

bool MaxMediationController::IsLoadInterstitial() {
    IAdMediationSdk* sdk = Sdk();
    // The empty-id test comes before the SDK call, so the SDK is never asked about a unit that
    // isn't configured.
    return sdk && !InterstitialAdUnitId.empty() &&
           sdk->IsReady(FullScreenAdKind::Interstitial, InterstitialAdUnitId);
}

bool MaxMediationController::IsLoadRewardedAd() {
    IAdMediationSdk* sdk = Sdk();
    return sdk && !RewardedAdUnitId.empty() && sdk->IsReady(FullScreenAdKind::Rewarded, RewardedAdUnitId);
}

bool MaxMediationController::IsRewardedInterstitialAdReady() {
    IAdMediationSdk* sdk = Sdk();
    return sdk && sdk->IsReady(FullScreenAdKind::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// A full-screen ad sends the game to the background; the resume that follows must not add an
// app-open ad on top.
void MaxMediationController::ClearAppOpenShowFlag() {
    // LoadingStartManager reads this flag on the next return from the background, skips the
    // app-open ad once and sets the flag again.
    AppOpenAdManager::Instance()->IsShowAds = false;
}

void MaxMediationController::ShowInterstitial(const std::string& placement) {
    // Returns silently when no ad is ready, so a caller that must know asks IsLoadInterstitial
    // first. This test also has to come before the flag is cleared; otherwise a request that
    // showed nothing would cost the player's next real return its app-open ad.
    if (!IsLoadInterstitial()) return;
    ClearAppOpenShowFlag();
    Sdk()->Show(FullScreenAdKind::Interstitial, InterstitialAdUnitId, placement, "");
}

void MaxMediationController::ShowRewardedAd(const std::string& placeId) {
    if (!IsLoadRewardedAd()) return;
    // Cleared before Show, since the ad may send the game to the background as soon as it opens.
    ClearAppOpenShowFlag();
    Sdk()->Show(FullScreenAdKind::Rewarded, RewardedAdUnitId, placeId, "");
}

// Follows the same order as the other two show methods: readiness, then the app-open flag, then
// the ad.
void MaxMediationController::ShowRewardedInterstitialAd(const std::string& placeId) {
    if (!IsRewardedInterstitialAdReady()) return;
    ClearAppOpenShowFlag();
    Sdk()->Show(FullScreenAdKind::RewardedInterstitial, RewardedInterstitialAdUnitId, placeId, "");
}

bool MaxMediationController::ShowBanner() {
    IAdMediationSdk* sdk = Sdk();
    if (sdk && !BannerAdUnitId.empty()) sdk->ShowBanner(BannerAdUnitId);
    // True even when there is no SDK or no banner unit, so the result doesn't tell whether a
    // banner is visible.
    return true;
}

void MaxMediationController::HideBanner() {
    IAdMediationSdk* sdk = Sdk();
    if (sdk && !BannerAdUnitId.empty()) sdk->HideBanner(BannerAdUnitId);
}

void MaxMediationController::ToggleBannerVisibility() {
    if (isBannerShowing)
        HideBanner();
    else
        ShowBanner();
    isBannerShowing = !isBannerShowing;
}

void MaxMediationController::ToggleMRecVisibility() {
    if (IAdMediationSdk* sdk = Sdk()) {
        if (isMRecShowing)
            sdk->HideMRec(MRecAdUnitId);
        else
            sdk->ShowMRec(MRecAdUnitId);
    }
    isMRecShowing = !isMRecShowing;
}

// Takes the format's own counter by reference, so formats back off independently. The count goes
// up before the delay is worked out: the first failure waits 2 seconds, the second 4, the third 8.
// A successful load sets the counter back to 0.
void MaxMediationController::RetryLater(int& attempts, void (MaxMediationController::*load)()) {
    ++attempts;
    Invoke([this, load] { (this->*load)(); }, RetryDelay(attempts));
}

// ---------------------------------------------------------------- interstitial events

void MaxMediationController::OnInterstitialLoaded(const std::string&, const MediationAdInfo&) {
    // Ends the backoff, so the next failure starts again at 2 seconds.
    interstitialRetryAttempt = 0;
}

void MaxMediationController::OnInterstitialLoadFailed(const std::string&, const MediationErrorInfo&) {
    RetryLater(interstitialRetryAttempt, &MaxMediationController::LoadInterstitial);
}

void MaxMediationController::OnInterstitialDisplayFailed(const std::string&, const MediationErrorInfo&,
                                                         const MediationAdInfo&) {
    // An ad that fails to display must not leave the game's time held, so this path lifts the hold
    // just as the hidden one does.
    TimeScale::Lift(TimeScaleReason::Ad);
    // The facade is told of the failure as well as of a dismissal, so a flow waiting for the
    // interstitial to end can go on in both cases. The handle may be empty, in which case only the
    // reload happens.
    if (AdManager* facade = adsManager.Get()) facade->OnInterstitialDisplayFailed();
    LoadInterstitial();
}

void MaxMediationController::OnInterstitialHidden(const std::string&, const MediationAdInfo&) {
    Debug::Log("Interstitial dismissed");
    // Lifted before the facade is told, so whatever it starts next no longer runs under the ad's
    // hold.
    TimeScale::Lift(TimeScaleReason::Ad);
    // The next ad is requested at once, to have as much time as possible to load before the next
    // request to show one.
    LoadInterstitial();
    if (AdManager* facade = adsManager.Get()) facade->OnInterstitialHidden();
}

void MaxMediationController::OnInterstitialClicked(const std::string&, const MediationAdInfo&) {
    interstitialRetryAttempt = 0;
    SendAttribution("event_interstitial_ad_clicked", "interstitial_ad_clicked");
}

void MaxMediationController::OnInterstitialRevenuePaid(const std::string&, const MediationAdInfo& info) {
    Debug::Log("Interstitial revenue paid");
    // The text must be one of the format names listed at ImpressionData::AdFormat; the enum value
    // names the same format for the analytics call.
    SendRevenue(info, "interstitial", AdFormat::interstitial);
}

void MaxMediationController::OnInterstitialDisplayed(const std::string&, const MediationAdInfo& info) {
    Debug::Log("InterstitialDisplayedEvent");
    // Pairs with the Lift in OnInterstitialHidden and OnInterstitialDisplayFailed. A new way for
    // the ad to end would need its own Lift, or the game would stay held.
    TimeScale::Hold(TimeScaleReason::Ad);
    // The first field is false here and true for the two rewarded formats, which also send an
    // empty placement.
    GameEvents::Raise(game_event::AdShown{false, info.Placement});
    SendAttribution("event_interstitial_ad_impression", "event_interstitial_ad_impression");
}

// ---------------------------------------------------------------- rewarded events

void MaxMediationController::OnRewardedLoaded(const std::string&, const MediationAdInfo&) {
    Debug::Log("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void MaxMediationController::OnRewardedLoadFailed(const std::string&, const MediationErrorInfo&) {
    // Backs off on the rewarded counter alone, so trouble with this format doesn't delay
    // interstitials.
    RetryLater(rewardedRetryAttempt, &MaxMediationController::LoadRewardedAd);
}

void MaxMediationController::OnRewardedDisplayFailed(const std::string&, const MediationErrorInfo&,
                                                     const MediationAdInfo&) {
    // The facade hears nothing of this failure; the handler only lets time run on and asks for a
    // replacement.
    TimeScale::Lift(TimeScaleReason::Ad);
    LoadRewardedAd();
}

void MaxMediationController::OnRewardedDisplayed(const std::string&, const MediationAdInfo&) {
    Debug::Log("Rewarded ad displayed");
    // Held until OnRewardedHidden or OnRewardedDisplayFailed lifts it under the same reason.
    TimeScale::Hold(TimeScaleReason::Ad);
    GameEvents::Raise(game_event::AdShown{true, {}});
}

void MaxMediationController::OnRewardedClicked(const std::string&, const MediationAdInfo&) {
    Debug::Log("Rewarded ad clicked");
    SendAttribution("event_video_reward_clicked", "clicked_video");
}

// Dismissal grants nothing by itself: the grant comes only through OnRewardedReceivedReward, so a
// video closed early without that callback pays nothing.
void MaxMediationController::OnRewardedHidden(const std::string&, const MediationAdInfo&) {
    Debug::Log("Rewarded ad dismissed");
    TimeScale::Lift(TimeScaleReason::Ad);
    LoadRewardedAd();
}

// Serves both the rewarded video and the rewarded interstitial, so a change here affects the
// grants of both.
void MaxMediationController::OnRewardedReceivedReward(const std::string&, const MediationReward&,
                                                      const MediationAdInfo&) {
    Debug::Log("Rewarded ad received reward");
    if (AdManager* facade = adsManager.Get(); facade && facade->onGetReward) {
        // Called through a copy, because the listener may replace or clear onGetReward while it
        // runs, and that would destroy the function being executed.
        std::function<void(int)> listener = facade->onGetReward;
        // The argument is fixed at 1; the amount in the SDK's reward isn't used.
        listener(1);
    }
    // Comes after the listener, so a missing profile costs only the reset and not the player's
    // reward.
    if (Profile* wallet = services->Profile())
        wallet->SetNumberPlay(-1);
    else
        Debug::LogWarning("MaxMediationController: no game manager; NumberPlay is not reset");
}

// Also bound for rewarded interstitials, so their revenue is reported as "video_reward" too.
void MaxMediationController::OnRewardedRevenuePaid(const std::string&, const MediationAdInfo& info) {
    Debug::Log("Rewarded ad revenue paid");
    SendRevenue(info, "video_reward", AdFormat::video_rewarded);
}

// ---------------------------------------------------------------- rewarded interstitial events

void MaxMediationController::OnRewardedInterstitialLoaded(const std::string&, const MediationAdInfo&) {
    rewardedInterstitialRetryAttempt = 0;
}

void MaxMediationController::OnRewardedInterstitialLoadFailed(const std::string&, const MediationErrorInfo&) {
    // This format has a counter of its own, reset by OnRewardedInterstitialLoaded.
    RetryLater(rewardedInterstitialRetryAttempt, &MaxMediationController::LoadRewardedInterstitialAd);
}

void MaxMediationController::OnRewardedInterstitialDisplayFailed(const std::string&,
                                                                 const MediationErrorInfo&,
                                                                 const MediationAdInfo&) {
    TimeScale::Lift(TimeScaleReason::Ad);
    // The load asks for a new ad only if the SDK no longer reports one as ready.
    LoadRewardedInterstitialAd();
}

void MaxMediationController::OnRewardedInterstitialDisplayed(const std::string&, const MediationAdInfo&) {
    // The same hold as for the other full-screen formats, lifted by this format's hidden and
    // display-failed handlers.
    TimeScale::Hold(TimeScaleReason::Ad);
    GameEvents::Raise(game_event::AdShown{true, {}});
}

void MaxMediationController::OnRewardedInterstitialHidden(const std::string&, const MediationAdInfo&) {
    // As with the rewarded video, closing the ad only resumes the game and reloads; the reward has
    // its own callback.
    TimeScale::Lift(TimeScaleReason::Ad);
    LoadRewardedInterstitialAd();
}

// ---------------------------------------------------------------- banner events

void MaxMediationController::OnBannerLoaded(const std::string&, const MediationAdInfo&) {
    Debug::Log("Banner ad loaded");
    // The banner is shown through the game manager and not by calling ShowBanner directly. Without
    // a manager it stays created but isn't shown from here.
    if (GameManager* manager = services->manager.Get())
        manager->ShowBannerAds();
    else
        Debug::LogWarning("MaxMediationController: no game manager to show the banner");
}

void MaxMediationController::OnBannerLoadFailed(const std::string&, const MediationErrorInfo& error) {
    // No retry is scheduled from here, unlike for the full-screen formats.
    Debug::Log(fmt::format("Banner ad failed to load with error code: {}", error.Code));
}

void MaxMediationController::OnBannerClicked(const std::string&, const MediationAdInfo&) {
    Debug::Log("Banner ad clicked");
}

void MaxMediationController::OnBannerRevenuePaid(const std::string&, const MediationAdInfo& info) {
    Debug::Log("Banner ad revenue paid");
    SendRevenue(info, "banner", AdFormat::banner);
}

// ---------------------------------------------------------------- hand-offs

void MaxMediationController::SendRevenue(const MediationAdInfo& info, const char* formatText, AdFormat type) {
    ImpressionData data;
    IAdMediationSdk* sdk = Sdk();
    data.CountryCode = sdk ? sdk->GetSdkConfiguration().CountryCode : std::string();
    data.NetworkName = info.NetworkName;
    data.AdUnitIdentifier = info.AdUnitIdentifier;
    data.Placement = info.Placement;
    data.Revenue = info.Revenue;
    data.AdFormat = formatText;
    AnalyticsRevenueAds::SendEvent(data, type);
}

// Sends an event with a single parameter whose key and value are both the entry text. With no
// attribution SDK the event is dropped with a warning and isn't kept for later.
void MaxMediationController::SendAttribution(const std::string& name, const std::string& entry) {
    if (IAttributionSdk* attribution = PlatformSdks::Attribution())
        attribution->SendEvent(name, {{entry, entry}});
    else
        Debug::LogWarning(fmt::format("MaxMediationController: no attribution SDK; {} is dropped", name));
}

}  // namespace game
