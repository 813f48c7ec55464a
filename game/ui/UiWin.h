#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardProgressCanvas.h"

namespace game {

// The screen after a won level: collect the level's coins, or watch a video for the coins times the
// ratio earned with the force bar; below them the progress towards the next cosmetic reward. The
// rating prompt is offered here once.
class UiWin : public RewardProgressCanvas {
public:
    static constexpr int kDefaultShowRateLevel = 5;
    static constexpr float kTwoPlayerRatio = 3.f;

    engine::Handle<engine::Button> btnCollectGold;
    engine::Handle<engine::Button> btnX3Coin;
    engine::Handle<engine::Text> txtCoin;
    engine::Handle<engine::Text> txtCoinBonus;
    engine::Handle<engine::GameObject> objFx;
    // The heading: who came first on a race, else the level's completion.
    engine::Handle<engine::Text> txtTitle;
    // Beside the video's coins: the ratio they are multiplied by.
    engine::Handle<engine::Text> txtRatio;
    // Fades the whole screen in once the blow's multiplier has had its moment.
    engine::Handle<engine::CanvasGroup> group;
    static constexpr float kMultiplierLinger = 1.7f;  // the least time it shows alone
    static constexpr float kEntranceFade = 0.3f;
    static constexpr const char* kTitle = "LEVEL COMPLETE!";
    int _gold = 0;
    float ratioBonus = 2.f;

    void Start() override;
    void Show(bool _isShown, bool isHideMain) override;

    void Init(int gold);
    void OnClickBtnNoThank();
    // Back declines the video and collects, as the COLLECT button does.
    bool ClosesOnBack() const override { return true; }
    void OnBackKey() override { OnClickBtnNoThank(); }
    void OnClickBtnX3Coin();
    void OnRewardVideo(int x);

    // The linear map of [oldMin, oldMax] onto [2, 5].
    static float ChangeRange(float oldMin, float oldMax, float currentValueInOld);
    // The video ratio in tenths for a force f of the bar: the mapped force rounded (half to even) to
    // a tenth, then raised to the next even tenth above it. 0.5 gives 36 (×3.6), 1 gives 52.
    static int RatioTenthsForForce(float f);
    // The coins the video pays: the ratio times the plain coins, truncated.
    int BonusGold() const;

protected:
    int DefaultShowRateLevel() const override { return kDefaultShowRateLevel; }
    void OfferRateGame() override;
    bool IconsAtNativeSize() const override { return false; }

private:
    engine::Coroutine IEWaitShowFx();
    engine::Coroutine IEEnter();
    static engine::Coroutine IEShowRateGame();
    engine::Coroutine IEGoLobby(bool isshowInter);

    int ratioTenths_ = 20;
    // Set by the first payment of this win; a second one is refused.
    bool paid_ = false;
};

}  // namespace game
