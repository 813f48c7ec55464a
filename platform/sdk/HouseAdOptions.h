#pragma once

#include <cstdint>
#include <string>

namespace platform {

// How the local house ads behave; read from the settings (ads.*).
struct HouseAdOptions {
    double fillRate = 1.0;              // ads.fill_rate: chance that a load fills, 0..1
    float loadLatency = 1.f;            // ads.load_latency_s: seconds from a load to its answer
    bool instant = false;               // ads.instant: ads play and close within one frame (tests, pilot)
    bool closeByItself = false;         // an ad closes when its countdown ends (no player to press close)
    float interstitialSeconds = 5.f;    // ads.interstitial_length_s
    float rewardedSeconds = 15.f;       // ads.rewarded_length_s
    float appOpenSeconds = 5.f;         // ads.app_open_length_s
    float bannerRefreshSeconds = 30.f;  // ads.banner_refresh_s
    uint32_t seed = 1;                  // ads.seed: the house ads' own dice, apart from the game's
    std::string countryCode = "US";

    // Bad values log one line each and keep their default.
    static HouseAdOptions FromSettings(bool closeByItself);
};

}  // namespace platform
