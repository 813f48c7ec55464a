/*
 * Builds the ad options from the settings, starting from the struct's own initial values. Each
 * number passes through a range check that falls back to that initial value, and the country comes
 * from the locale instead of the settings.
 */
#include "platform/sdk/HouseAdOptions.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/assets/Settings.h"
#include "engine/core/Debug.h"

namespace platform {

namespace {

// A number within [lo, hi]; anything else is reported once and the default kept.
double Number(const char* key, double def, double lo, double hi) {
    if (!engine::Settings::Has(key)) return def;
    // NaN as the fallback tells an unreadable value apart from a real one equal to the default.
    const double value = engine::Settings::GetNumber(key, std::nan(""));
    if (std::isnan(value)) return def;  // not a number: the settings have said so
    if (value < lo || value > hi) {
        engine::Debug::LogWarning(
            fmt::format("Ads: setting {} = {} is outside {}..{}; using {}", key, value, lo, hi, def));
        return def;
    }
    return value;
}

// The two letters of the region in LANG ("de_AT.UTF-8" gives "AT").
std::string CountryFromLocale() {
    const char* lang = std::getenv("LANG");
    if (!lang) return {};
    std::string text(lang);
    const size_t underscore = text.find('_');
    // Two characters must follow the underscore: "de_AT" has 2 + 3 = 5 and passes, while "de_A"
    // needs 5 but has 4. A locale such as "C" has no underscore and gives an empty result.
    if (underscore == std::string::npos || underscore + 3 > text.size()) return {};
    std::string country = text.substr(underscore + 1, 2);
    for (char c : country)
        if (c < 'A' || c > 'Z') return {};
    return country;
}

}  // namespace

HouseAdOptions HouseAdOptions::FromSettings(bool closeByItself_) {
    HouseAdOptions o;
    o.closeByItself = closeByItself_;
    o.fillRate = Number("ads.fill_rate", o.fillRate, 0.0, 1.0);
    o.loadLatency = float(Number("ads.load_latency_s", o.loadLatency, 0.0, 600.0));
    o.instant = engine::Settings::GetBool("ads.instant", o.instant);
    o.interstitialSeconds = float(Number("ads.interstitial_length_s", o.interstitialSeconds, 0.0, 600.0));
    o.rewardedSeconds = float(Number("ads.rewarded_length_s", o.rewardedSeconds, 0.0, 600.0));
    o.appOpenSeconds = float(Number("ads.app_open_length_s", o.appOpenSeconds, 0.0, 600.0));
    // The lower bound is 1 rather than 0, so a refresh interval of zero is refused.
    o.bannerRefreshSeconds = float(Number("ads.banner_refresh_s", o.bannerRefreshSeconds, 1.0, 3600.0));
    // The upper bound is the largest uint32_t, so the cast cannot overflow; a fraction is cut off.
    o.seed = uint32_t(Number("ads.seed", o.seed, 0.0, 4294967295.0));
    // With no usable region the initial country code stays.
    if (std::string country = CountryFromLocale(); !country.empty()) o.countryCode = country;
    return o;
}

}  // namespace platform
