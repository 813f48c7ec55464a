#pragma once

#include <string>
#include <string_view>

namespace game {

// The advertising settings of config.json. A missing or malformed value logs one line naming the
// setting and what stays off, and reads as empty.
class AdSettings {
public:
    static constexpr const char* kSdkKey = "ads.sdk_key";
    static constexpr const char* kInterstitialUnit = "ads.interstitial_unit";
    static constexpr const char* kRewardedUnit = "ads.rewarded_unit";
    static constexpr const char* kBannerUnit = "ads.banner_unit";
    static constexpr const char* kAppOpenUnits[3] = {"ads.app_open_unit_1", "ads.app_open_unit_2",
                                                     "ads.app_open_unit_3"};

    // 86 letters, digits, '-' and '_'.
    static bool IsSdkKey(std::string_view text);
    // 16 lower-case hexadecimal digits.
    static bool IsAdUnitId(std::string_view text);
    // "ca-app-pub-", 16 digits, '/', 10 digits.
    static bool IsAppOpenUnitId(std::string_view text);

    // `whatIsOff` completes the log line: "interstitials are off".
    static std::string SdkKey(std::string_view whatIsOff);
    static std::string AdUnit(const char* key, std::string_view whatIsOff);
    static std::string AppOpenUnit(int index);

private:
    static std::string Read(const char* key, bool (*valid)(std::string_view), std::string_view form,
                            std::string_view whatIsOff);
};

}  // namespace game
