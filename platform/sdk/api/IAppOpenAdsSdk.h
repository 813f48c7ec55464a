#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace game {

enum class ScreenOrientation { Portrait, Landscape };

struct AppOpenAdRequest {};

struct AppOpenAdError {
    std::string Message;
    std::string GetMessage() const { return Message; }
};

struct AppOpenAdValue {
    std::string CurrencyCode;
    int64_t Value = 0;  // micros of the currency
};

// The callbacks of one loaded app-open ad. The SDK calls them on the main thread.
struct AppOpenAdEvents {
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AppOpenAdError&)> OnAdFullScreenContentFailed;
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void(const AppOpenAdValue&)> OnAdPaid;
};

// One loaded app-open ad; shown at most once.
class IAppOpenAd {
public:
    virtual ~IAppOpenAd() = default;
    virtual void SetEvents(AppOpenAdEvents events) = 0;
    virtual void Show() = 0;
};

// The mobile-ads SDK that serves app-open ads.
class IAppOpenAdsSdk {
public:
    virtual ~IAppOpenAdsSdk() = default;
    virtual void Initialize(std::function<void()> onComplete) = 0;
    // Answers once, with an ad or with an error.
    virtual void LoadAppOpenAd(
        const std::string& unit, ScreenOrientation orientation, const AppOpenAdRequest& request,
        std::function<void(std::shared_ptr<IAppOpenAd> ad, const AppOpenAdError* error)> done) = 0;
};

}  // namespace game
