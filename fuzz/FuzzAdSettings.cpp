// The ad SDK key and unit ids of the settings.
#include "FuzzSupport.h"
#include "engine/assets/Settings.h"
#include "game/services/AdSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    (void)game::AdSettings::IsSdkKey(text);
    (void)game::AdSettings::IsAdUnitId(text);
    (void)game::AdSettings::IsAppOpenUnitId(text);
    // Input that is no JSON arrives as null, so the reads below run after such a load too.
    engine::Settings::LoadFromJson(FuzzJson(data, size));
    (void)game::AdSettings::SdkKey("ads");
    for (const char* key : {game::AdSettings::kInterstitialUnit, game::AdSettings::kRewardedUnit,
                            game::AdSettings::kBannerUnit})
        (void)game::AdSettings::AdUnit(key, "ads");
    for (int i = 0; i < 3; ++i)
        (void)game::AdSettings::AppOpenUnit(i);
    // The settings are shared by the whole process; clearing them keeps one input from affecting
    // the next.
    engine::Settings::Clear();
    return 0;
}
