#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameServices.h"
#include "game/ui/ItemFreeReward.h"
#include "game/ui/RewardLuckyWheel.h"
#include "game/ui/UICanvas.h"

namespace game {

struct DataLuckyWheel;

// The lucky wheel: one free spin, then another 7 hours after the last, and a daily allowance of spins
// paid by videos. Every spin also counts towards the progress bar of free rewards.
class LuckyWheel : public UICanvas {
public:
    ServicesRef services;

    static constexpr int NUMBER_ROTATE_AROUND = 5;
    static constexpr int NUMBER_PIECE_OF_WHEEL = 8;
    static constexpr float TIME_ROTATE = 3.0f;
    static constexpr float kFreeSpinWait = 25200.f;  // 7 hours
    static constexpr float kBarScale = 20.f;         // spins at the bar's full length

    engine::Handle<engine::Transform> wheel;
    engine::Handle<engine::Button> btnFreeSpin;
    engine::Handle<engine::Button> btnVideoSpin;
    engine::Handle<engine::Button> btnClose;  // back to the lobby
    int slotWheel = 0;
    engine::Vector3 angleTarget;
    std::vector<engine::Handle<RewardLuckyWheel>> listItemRewards;
    std::vector<engine::Handle<ItemFreeReward>> listItemFreeSpin;
    engine::Handle<engine::Text> txtNumberDaily;
    engine::Handle<engine::RectTransform> rectPointNumberWatchVideoSpin;
    engine::Handle<engine::Text> txtNumberWatchVideo;
    engine::Handle<engine::Image> imgBarProcessWatchVideo;
    engine::Handle<engine::GameObject> objClockFreeSpin;
    engine::Handle<engine::Text> txtClockFreeSpin;
    float WidthBar = 700.f;
    float totalTimeReset = 0.f;
    bool isCoutdown = false;
    float _time = 0.f;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "LuckyWheel");
    }
    void Update() override;
    void Show(bool isShown, bool isHideMain) override;
    void OnBackPressed() override;
    bool ClosesOnBack() const override { return true; }

    void Init();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();
    void OnClickFreeSpin();
    void OnClickVideoSpin();
    void OnRewardVideo(int x);
    // At start: pays the prize of a spin the game was closed during (its counters were already
    // saved), without the spin's popup.
    void PayPendingPrize();

    bool IsSpinning() const { return isSpinning_; }
    // The clock's text for a number of seconds: "06H 59M".
    static std::string ClockText(float seconds);

private:
    DataLuckyWheel* Data() const;
    void SetupFreeRewards();
    void SetupFreeSpinWait();
    void WriteClock();
    // Pays slot `slot` and clears the pending prize in one group of changes; the effects the
    // player sees follow the commit. `showPopup` opens the reward popup for a new item.
    void PayPrize(int slot, bool showPopup);

    // Set from a spin's start to its result: no button may start another meanwhile.
    bool isSpinning_ = false;
};

}  // namespace game
