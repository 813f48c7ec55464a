#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

class LocalAdMediationSdk;
class LocalAppOpenAdsSdk;
class LocalAnalyticsSdk;
class LocalAttributionSdk;
class LocalPurchasingSdk;
class HttpRemoteConfigSdk;
struct RemoteConfigOptions;
class LocalNotificationSdk;
class LocalStoreReviewSdk;

struct LocalSdkOptions {
    std::string dataDir;  // where the event logs and identifiers are kept
    // No player to press close (headless runs, the pilot): an ad closes when its countdown ends.
    bool adsCloseByThemselves = false;
    // The device's local time in calendar seconds for the notifications; empty: the system's.
    std::function<int64_t()> localClock = {};
};

// The local stand-ins of the platform SDKs, handed to the game while this lives. Settings must be
// loaded first (ads.*, store.*).
class LocalSdks {
public:
    explicit LocalSdks(const LocalSdkOptions& options);
    ~LocalSdks();  // takes them back from the game
    LocalSdks(const LocalSdks&) = delete;
    LocalSdks& operator=(const LocalSdks&) = delete;

    LocalAdMediationSdk& mediation() { return *mediation_; }
    LocalAppOpenAdsSdk& appOpenAds() { return *appOpenAds_; }
    LocalAttributionSdk& attribution() { return *attribution_; }
    LocalAnalyticsSdk& analytics() { return *analytics_; }
    LocalPurchasingSdk& purchasing() { return *purchasing_; }
    HttpRemoteConfigSdk& remoteConfig() { return *remoteConfig_; }
    LocalNotificationSdk& notifications() { return *notifications_; }
    LocalStoreReviewSdk& review() { return *review_; }

private:
    std::unique_ptr<LocalAdMediationSdk> mediation_;
    std::unique_ptr<LocalAppOpenAdsSdk> appOpenAds_;
    std::unique_ptr<LocalAttributionSdk> attribution_;
    std::unique_ptr<LocalAnalyticsSdk> analytics_;
    std::unique_ptr<LocalPurchasingSdk> purchasing_;
    std::unique_ptr<HttpRemoteConfigSdk> remoteConfig_;
    std::unique_ptr<LocalNotificationSdk> notifications_;
    std::unique_ptr<LocalStoreReviewSdk> review_;
};

// Remote configuration from the maker's server (servers.remote_config), cached in the data folder.
RemoteConfigOptions RemoteConfigFromSettings(const std::string& dataDir);

// Creates the local SDKs and installs them in the game. Keep the result until the engine is gone.
std::unique_ptr<LocalSdks> InstallLocalSdks(const LocalSdkOptions& options);

}  // namespace platform
