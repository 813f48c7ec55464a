#pragma once

#include <memory>
#include <string>

#include "platform/sdk/api/IAppOpenAdsSdk.h"

namespace game {

// Loads and shows app-open ads: once when the game has started, then on returns from the background
// unless the game itself has just shown a full-screen ad. Loads fall through three units once.
class AppOpenAdManager : public std::enable_shared_from_this<AppOpenAdManager> {
public:
    static AppOpenAdManager* Instance();
    // Forgets the manager (tests): the next Instance() starts a fresh run.
    static void Reset();

    // The three units from the settings, tried in this order; a bad one is empty and skipped.
    std::string AD_UNIT_ID_1;
    std::string AD_UNIT_ID_2;
    std::string AD_UNIT_ID_3;

    std::shared_ptr<IAppOpenAd> ad;
    bool isShowingAd = false;
    int numberRequest = 0;
    bool isFirtShow = false;
    // The next resume may show an app-open ad.
    bool IsShowAds = true;

    bool IsAdAvailable() const { return ad != nullptr; }

    void LoadAd();
    void ShowAdIfAvailable();

private:
    AppOpenAdManager();
    const std::string* UnitOfRequest() const;
    void LoadAd(const std::string& id);
    void OnAdLoaded(std::shared_ptr<IAppOpenAd> loaded, const AppOpenAdError* error);
    void OnAdDismissed();
    void OnAdFailedToPresent(const AppOpenAdError& error);

    static std::shared_ptr<AppOpenAdManager>& Holder();
};

}  // namespace game
