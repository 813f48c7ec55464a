/*
 * Puts fresh SDK doubles and well-formed settings in place for tests of the ads.
 */
#include "AdsTestSetup.h"

#include <string>

#include "engine/assets/Settings.h"
#include "engine/net/Application.h"
#include "platform/sdk/api/PlatformSdks.h"

namespace game_test {

nlohmann::json ValidAdSettings() {
    return {{"ads",
             {{"sdk_key", std::string(80, 'k') + "-TEST_"},
              {"interstitial_unit", "00000000000000a1"},
              {"rewarded_unit", "00000000000000b2"},
              {"banner_unit", "00000000000000c3"},
              {"app_open_unit_1", "ca-app-pub-0000000000000000/0000000001"},
              {"app_open_unit_2", "ca-app-pub-0000000000000000/0000000002"},
              {"app_open_unit_3", "ca-app-pub-0000000000000000/0000000003"}}}};
}

void AdsSdkSetup::InstallAdsSdks(bool withAppOpenAds) {
    // Assigned in place: old recordings go, while the addresses registered below stay the same.
    mediation = FakeMediationSdk();
    attribution = FakeAttributionSdk();
    analytics = RecordingAnalyticsSdk();
    appOpen = FakeAppOpenSdk();
    engine::Settings::LoadFromJson(ValidAdSettings());
    game::PlatformSdks::SetMediation(&mediation);
    game::PlatformSdks::SetAttribution(&attribution);
    game::PlatformSdks::SetAnalytics(&analytics);
    // Without it, the app-open SDK set earlier, if any, is left as it was.
    if (withAppOpenAds) game::PlatformSdks::SetAppOpenAds(&appOpen);
    // Asks `online` at each query, so a test can flip it midway; this object must outlive the
    // override.
    engine::Application::SetReachabilityOverride([this] {
        return online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                      : engine::NetworkReachability::NotReachable;
    });
}

}  // namespace game_test
