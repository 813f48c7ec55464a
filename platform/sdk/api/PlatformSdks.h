#pragma once

namespace game {

class IAdMediationSdk;
class IAppOpenAdsSdk;
class IAttributionSdk;
class IAnalyticsSdk;
class IPurchasingSdk;
class IRemoteConfigSdk;
class INotificationSdk;
class IStoreReviewSdk;

// The platform SDKs the game talks to, handed over by the platform at start-up (not owned). Any of
// them may be absent: the game then logs once where it needs one and does without.
class PlatformSdks {
public:
    static IAdMediationSdk* Mediation() { return mediation_; }
    static IAppOpenAdsSdk* AppOpenAds() { return appOpenAds_; }
    static IAttributionSdk* Attribution() { return attribution_; }
    static IAnalyticsSdk* Analytics() { return analytics_; }
    static IPurchasingSdk* Purchasing() { return purchasing_; }
    static IRemoteConfigSdk* RemoteConfig() { return remoteConfig_; }
    static INotificationSdk* Notifications() { return notifications_; }
    static IStoreReviewSdk* Review() { return review_; }

    static void SetMediation(IAdMediationSdk* sdk) { mediation_ = sdk; }
    static void SetAppOpenAds(IAppOpenAdsSdk* sdk) { appOpenAds_ = sdk; }
    static void SetAttribution(IAttributionSdk* sdk) { attribution_ = sdk; }
    static void SetAnalytics(IAnalyticsSdk* sdk) { analytics_ = sdk; }
    static void SetPurchasing(IPurchasingSdk* sdk) { purchasing_ = sdk; }
    static void SetRemoteConfig(IRemoteConfigSdk* sdk) { remoteConfig_ = sdk; }
    static void SetNotifications(INotificationSdk* sdk) { notifications_ = sdk; }
    static void SetReview(IStoreReviewSdk* sdk) { review_ = sdk; }
    static void Clear() {
        mediation_ = nullptr;
        appOpenAds_ = nullptr;
        attribution_ = nullptr;
        analytics_ = nullptr;
        purchasing_ = nullptr;
        remoteConfig_ = nullptr;
        notifications_ = nullptr;
        review_ = nullptr;
    }

private:
    // Header-only on purpose: the platform library installs these without linking the game.
    static inline IAdMediationSdk* mediation_ = nullptr;
    static inline IAppOpenAdsSdk* appOpenAds_ = nullptr;
    static inline IAttributionSdk* attribution_ = nullptr;
    static inline IAnalyticsSdk* analytics_ = nullptr;
    static inline IPurchasingSdk* purchasing_ = nullptr;
    static inline IRemoteConfigSdk* remoteConfig_ = nullptr;
    static inline INotificationSdk* notifications_ = nullptr;
    static inline IStoreReviewSdk* review_ = nullptr;
};

}  // namespace game
