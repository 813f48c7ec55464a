#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "platform/sdk/HouseAdCore.h"
#include "platform/sdk/api/IAppOpenAdsSdk.h"

namespace platform {

class HouseAdScreen;

// House app-open ads: initialisation and loads answer after the latency and fill at the rate of the
// house ads; a shown ad is a full-screen screen with a countdown that sends the game to the
// background and back.
class LocalAppOpenAdsSdk : public game::IAppOpenAdsSdk {
public:
    explicit LocalAppOpenAdsSdk(HouseAdOptions options);
    ~LocalAppOpenAdsSdk() override;

    void Initialize(std::function<void()> onComplete) override;
    void LoadAppOpenAd(
        const std::string& unit, game::ScreenOrientation orientation, const game::AppOpenAdRequest& request,
        std::function<void(std::shared_ptr<game::IAppOpenAd>, const game::AppOpenAdError*)> done) override;

    bool initialized() const { return initialized_; }
    int loads() const { return loads_; }
    int shows() const { return *shows_; }
    HouseAdScreen* screen() const;

private:
    class Ad;

    std::shared_ptr<HouseAdCore> core_;
    bool initialized_ = false;
    int loads_ = 0;
    std::shared_ptr<int> shows_ = std::make_shared<int>(0);
    std::shared_ptr<engine::Handle<HouseAdScreen>> screen_ =
        std::make_shared<engine::Handle<HouseAdScreen>>();
};

}  // namespace platform
