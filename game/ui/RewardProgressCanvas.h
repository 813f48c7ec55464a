#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/seq/Coroutine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataRewardEndGame.h"
#include "game/flow/GameServices.h"
#include "game/ui/UICanvas.h"

namespace game {

// The reward block shared by the win screen and PopupShowRewards: the current cosmetic reward's
// icon, filled in proportion to the wins counted towards it, the progress bar and its percentage.
// Each progress step counts one win; on reaching the reward the count restarts and the claim
// popup opens a second later.
class RewardProgressCanvas : public UICanvas {
public:
    ServicesRef services;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "RewardProgressCanvas");
    }

    static constexpr const char* kShowRateKey = "showRate";
    static constexpr const char* kShowRateConfig = "config_show_rate_game";
    static constexpr float kWaitShowReward = 1.f;
    static constexpr float kProgressTime = 1.f;

    engine::Handle<engine::Image> iconRewardBg;
    engine::Handle<engine::Image> iconReward;
    engine::Handle<engine::Image> imgProcessReward;
    engine::Handle<engine::Text> txtProcessReward;
    engine::Handle<engine::Text> txtCoinReward;
    std::shared_ptr<DataRewardEndGame> dataRewards;
    int percentReward = 0;
    engine::Tween tweenCoin;
    int tmpPercent = 0;  // the percentage on display; carried from one step to the next

    void SetupRewardEndGame();
    void SetPercentReward(int percent);

protected:
    // Where the two screens differ.
    virtual int DefaultShowRateLevel() const = 0;
    virtual void OfferRateGame() = 0;
    virtual bool IconsAtNativeSize() const = 0;

    // Sequences that must survive this screen closing early (a quick collect) run on the screen
    // registry, which lives as long as the game scene.
    engine::Component* SequenceHost();

private:
    static engine::Coroutine IEWaitShowRewardEndGame(engine::Handle<UiController> ui, RewardEndGame reward);
    void ShowProgress(float p);
};

}  // namespace game
