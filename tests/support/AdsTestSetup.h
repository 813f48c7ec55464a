#pragma once

#include <nlohmann/json.hpp>

#include "AdsSdkDoubles.h"

namespace game_test {

// Ad settings of the right form (and clearly fake).
nlohmann::json ValidAdSettings();

// The SDK doubles a test of the ads plays, installed over valid settings; the network is up while
// `online` holds.
class AdsSdkSetup {
protected:
    void InstallAdsSdks(bool withAppOpenAds = true);

    FakeMediationSdk mediation;
    FakeAttributionSdk attribution;
    RecordingAnalyticsSdk analytics;
    FakeAppOpenSdk appOpen;
    bool online = true;
};

}  // namespace game_test
