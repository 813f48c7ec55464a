#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace platform {

struct HouseAdScreenSetup {
    std::string heading;  // "Rewarded video", "Advertisement"…
    std::string network;
    float seconds = 5.f;
    bool rewarded = false;       // the close button forfeits the reward until the end
    bool closeByItself = false;  // closes when the countdown ends
};

// A full-screen house ad on its own top-most canvas: a countdown on real time, a close button, and a
// "learn more" area that counts as a click. It survives scene loads and destroys itself on close.
class HouseAdScreen : public engine::Component {
public:
    static constexpr int kSortingOrder = 32000;

    std::function<void()> onClicked;
    std::function<void()> onCompleted;             // the countdown has reached its end
    std::function<void(bool completed)> onClosed;  // after the screen is gone

    static HouseAdScreen* Open(const HouseAdScreenSetup& setup);

    void Close();
    // The SDK behind it is going away: no more callbacks, and the screen goes too.
    void Abandon();

    float remaining() const { return remaining_; }
    bool completed() const { return completed_; }
    engine::Button* closeButton() const { return closeButton_.Get(); }
    engine::Button* learnMoreButton() const { return learnMore_.Get(); }
    engine::Text* countdownText() const { return countdown_.Get(); }

    void Update() override;

private:
    void Build(const HouseAdScreenSetup& setup);
    void Refresh();

    HouseAdScreenSetup setup_;
    float remaining_ = 0.f;
    bool completed_ = false;
    bool closed_ = false;
    engine::Handle<engine::Button> closeButton_;
    engine::Handle<engine::Button> learnMore_;
    engine::Handle<engine::Text> countdown_;
    engine::Handle<engine::Text> closeCaption_;
};

}  // namespace platform
