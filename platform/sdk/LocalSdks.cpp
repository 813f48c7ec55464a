#include "platform/sdk/LocalSdks.h"

#include "engine/assets/Settings.h"
#include "platform/sdk/HouseAdOptions.h"
#include "platform/sdk/HttpRemoteConfigSdk.h"
#include "platform/sdk/LocalAdMediationSdk.h"
#include "platform/sdk/LocalAnalyticsSdk.h"
#include "platform/sdk/LocalAppOpenAdsSdk.h"
#include "platform/sdk/LocalAttributionSdk.h"
#include "platform/sdk/LocalNotificationSdk.h"
#include "platform/sdk/LocalPurchasingSdk.h"
#include "platform/sdk/LocalStoreReviewSdk.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace platform {

LocalSdks::LocalSdks(const LocalSdkOptions& options) {
    const HouseAdOptions ads = HouseAdOptions::FromSettings(options.adsCloseByThemselves);
    mediation_ = std::make_unique<LocalAdMediationSdk>(ads);
    HouseAdOptions appOpen = ads;
    appOpen.seed = ads.seed + 1;  // its own dice
    appOpenAds_ = std::make_unique<LocalAppOpenAdsSdk>(appOpen);
    attribution_ = std::make_unique<LocalAttributionSdk>(options.dataDir);
    analytics_ = std::make_unique<LocalAnalyticsSdk>(options.dataDir);
    purchasing_ = std::make_unique<LocalPurchasingSdk>(LocalStoreOptions::FromSettings(options.dataDir));
    remoteConfig_ = std::make_unique<HttpRemoteConfigSdk>(RemoteConfigFromSettings(options.dataDir));
    notifications_ =
        std::make_unique<LocalNotificationSdk>(LocalNotificationOptions{options.dataDir, options.localClock});
    review_ = std::make_unique<LocalStoreReviewSdk>(LocalReviewOptions{options.dataDir});
}

RemoteConfigOptions RemoteConfigFromSettings(const std::string& dataDir) {
    RemoteConfigOptions o;
    std::string base = engine::Settings::GetString("servers.remote_config");
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (!base.empty()) o.url = base + "/remote-config";
    o.cachePath = dataDir + "/remote_config.json";
    return o;
}

LocalSdks::~LocalSdks() {
    using game::PlatformSdks;
    if (PlatformSdks::Mediation() == mediation_.get()) PlatformSdks::SetMediation(nullptr);
    if (PlatformSdks::AppOpenAds() == appOpenAds_.get()) PlatformSdks::SetAppOpenAds(nullptr);
    if (PlatformSdks::Attribution() == attribution_.get()) PlatformSdks::SetAttribution(nullptr);
    if (PlatformSdks::Analytics() == analytics_.get()) PlatformSdks::SetAnalytics(nullptr);
    if (PlatformSdks::Purchasing() == purchasing_.get()) PlatformSdks::SetPurchasing(nullptr);
    if (PlatformSdks::RemoteConfig() == remoteConfig_.get()) PlatformSdks::SetRemoteConfig(nullptr);
    if (PlatformSdks::Notifications() == notifications_.get()) PlatformSdks::SetNotifications(nullptr);
    if (PlatformSdks::Review() == review_.get()) PlatformSdks::SetReview(nullptr);
}

std::unique_ptr<LocalSdks> InstallLocalSdks(const LocalSdkOptions& options) {
    auto sdks = std::make_unique<LocalSdks>(options);
    game::PlatformSdks::SetMediation(&sdks->mediation());
    game::PlatformSdks::SetAppOpenAds(&sdks->appOpenAds());
    game::PlatformSdks::SetAttribution(&sdks->attribution());
    game::PlatformSdks::SetAnalytics(&sdks->analytics());
    game::PlatformSdks::SetPurchasing(&sdks->purchasing());
    game::PlatformSdks::SetRemoteConfig(&sdks->remoteConfig());
    game::PlatformSdks::SetNotifications(&sdks->notifications());
    game::PlatformSdks::SetReview(&sdks->review());
    return sdks;
}

}  // namespace platform
