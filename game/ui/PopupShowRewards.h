#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/ui/RewardProgressCanvas.h"

namespace game {

// The reward block of the win screen on its own: each time it is shown it counts one step of the
// progress. Its rating check only marks the prompt as offered, and its icons take their sprites'
// native size.
class PopupShowRewards : public RewardProgressCanvas {
public:
    static constexpr int kDefaultShowRateLevel = 1000;

    engine::Handle<engine::Button> btnClose;

    void Start() override;
    void Show(bool _isShown, bool isHideMain) override;
    bool ClosesOnBack() const override { return true; }

protected:
    int DefaultShowRateLevel() const override { return kDefaultShowRateLevel; }
    void OfferRateGame() override {}
    bool IconsAtNativeSize() const override { return true; }
};

}  // namespace game
