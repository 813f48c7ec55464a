/*
 * Runs the cycle of loading, showing and replacing an app-open ad. LoadAd asks for the unit that
 * numberRequest points at, and each failure moves on to the next unit until none is left. A loaded
 * ad is shown at once if none has been shown yet; otherwise it waits for a call to
 * ShowAdIfAvailable. When an ad closes or cannot be presented, the count returns to 0 and the next
 * load begins. SDK callbacks hold weak pointers, so one that arrives after Reset finds no manager
 * to act on.
 */
#include "game/services/AppOpenAdManager.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/common/TimeScale.h"
#include "game/services/AdSettings.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game {

using engine::Debug;

std::shared_ptr<AppOpenAdManager>& AppOpenAdManager::Holder() {
    static std::shared_ptr<AppOpenAdManager> holder;
    return holder;
}

AppOpenAdManager* AppOpenAdManager::Instance() {
    std::shared_ptr<AppOpenAdManager>& holder = Holder();
    // The constructor is private, so make_shared cannot be used. The object must be owned by a
    // shared_ptr before it loads or shows, because weak_from_this would otherwise be empty and the
    // callbacks would do nothing.
    if (!holder) holder.reset(new AppOpenAdManager());
    return holder.get();
}

void AppOpenAdManager::Reset() {
    Holder().reset();
}

// The units are read once here, so changed settings take effect only with a new manager after
// Reset.
AppOpenAdManager::AppOpenAdManager()
    : AD_UNIT_ID_1(AdSettings::AppOpenUnit(0)),
      AD_UNIT_ID_2(AdSettings::AppOpenUnit(1)),
      AD_UNIT_ID_3(AdSettings::AppOpenUnit(2)) {}

const std::string* AppOpenAdManager::UnitOfRequest() const {
    switch (numberRequest) {
        case 0:
            return &AD_UNIT_ID_1;
        case 1:
            return &AD_UNIT_ID_2;
        case 2:
            return &AD_UNIT_ID_3;
        default:
            return nullptr;
    }
}

void AppOpenAdManager::LoadAd() {
    const std::string* unit = UnitOfRequest();
    // At 3 the units are used up and further calls do nothing until the count is set back to 0.
    // This also ends the recursion: with unit 1 empty and units 2 and 3 failing, the count goes 0,
    // 1, 2, 3 and stops.
    if (!unit) return;
    const std::string id = *unit;
    if (id.empty()) {
        // Already reported when the settings were read: go straight to the next unit.
        ++numberRequest;
        LoadAd();
        return;
    }
    LoadAd(id);
}

void AppOpenAdManager::LoadAd(const std::string& id) {
    IAppOpenAdsSdk* sdk = PlatformSdks::AppOpenAds();
    if (!sdk) {
        Debug::LogError("AppOpenAdManager: no app-open ads SDK is installed");
        return;
    }
    std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
    sdk->LoadAppOpenAd(id, ScreenOrientation::Portrait, AppOpenAdRequest{},
                       [weak](std::shared_ptr<IAppOpenAd> loaded, const AppOpenAdError* error) {
                           if (auto self = weak.lock()) self->OnAdLoaded(std::move(loaded), error);
                       });
}

void AppOpenAdManager::OnAdLoaded(std::shared_ptr<IAppOpenAd> loaded, const AppOpenAdError* error) {
    if (error || !loaded) {
        Debug::Log(
            fmt::format("Failed to load the ad. (reason: {0})", error ? error->GetMessage() : "no ad"));
        ++numberRequest;
        LoadAd();
        return;
    }
    ad = std::move(loaded);
    if (!isFirtShow) ShowAdIfAvailable();
}

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!ad || isShowingAd) return;
    // Set before Show, so that an ad loaded from within one of the callbacks below is kept for
    // later and not shown on the heels of this one.
    isFirtShow = true;
    std::weak_ptr<AppOpenAdManager> weak = weak_from_this();
    AppOpenAdEvents events;
    events.OnAdFullScreenContentOpened = [weak] {
        Debug::Log("Displayed app open ad");
        TimeScale::Hold(TimeScaleReason::Ad);
        if (auto self = weak.lock()) self->isShowingAd = true;
    };
    events.OnAdImpressionRecorded = [] { Debug::Log("Recorded ad impression"); };
    events.OnAdPaid = [](const AppOpenAdValue& value) {
        Debug::Log(
            fmt::format("Received paid event. (currency: {0}, value: {1}", value.CurrencyCode, value.Value));
    };
    events.OnAdFullScreenContentClosed = [weak] {
        if (auto self = weak.lock()) self->OnAdDismissed();
    };
    events.OnAdFullScreenContentFailed = [weak](const AppOpenAdError& error) {
        if (auto self = weak.lock()) self->OnAdFailedToPresent(error);
    };
    // The ad may call back from inside Show: keep it alive through the call.
    std::shared_ptr<IAppOpenAd> shown = ad;
    shown->SetEvents(std::move(events));
    shown->Show();
}

void AppOpenAdManager::OnAdDismissed() {
    Debug::Log("Closed app open ad");
    TimeScale::Lift(TimeScaleReason::Ad);
    // The state is cleared before LoadAd, because the SDK may answer the load at once. Clearing it
    // afterwards would throw away the ad that OnAdLoaded had just stored.
    ad.reset();
    isShowingAd = false;
    numberRequest = 0;
    LoadAd();
}

void AppOpenAdManager::OnAdFailedToPresent(const AppOpenAdError& error) {
    Debug::Log(fmt::format("Failed to present the ad (reason: {0})", error.GetMessage()));
    TimeScale::Lift(TimeScaleReason::Ad);
    ad.reset();
    numberRequest = 0;
    // isFirtShow is already true here, so the replacement waits for the next ShowAdIfAvailable.
    // Otherwise an ad that keeps failing to present could loop between loading and showing.
    LoadAd();
}

}  // namespace game
