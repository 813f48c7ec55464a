#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RewardEndGame.h"
#include "game/flow/GameServices.h"
#include "game/ui/TypeDialogReward.h"
#include "game/ui/UICanvas.h"

namespace game {

// One cosmetic reward in a popup. END_GAME: the win screen's progress has reached it; the player
// takes it by video or closes the popup (and, by default, loses it). LUCKY_WHEEL: the opener has
// granted it already; the player confirms. An item already owned is paid as coins.
class PopupRewardEndGame : public UICanvas {
public:
    ServicesRef services;

    static constexpr float kSkinIconSize = 320.f;
    static constexpr int kInterstitialAboveLevel = 10;
    static constexpr const char* kLoseItConfig = "next_reward_end_game_user_lose_it";

    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Button> btnVideo;
    engine::Handle<engine::Button> btnClose;
    engine::Handle<engine::Button> btnClaim;
    engine::Handle<engine::Text> txtCoinReplace;
    engine::Handle<engine::GameObject> objParentRewards;
    // The reward shown and the flow that opened it.
    RewardEndGame reward;
    TypeDialogReward typeDialogReward = TypeDialogReward::END_GAME;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "PopupRewardEndGame");
    }

    void Init(const RewardEndGame& _reward, TypeDialogReward type);
    void OnClickBtnVideo();
    void OnRewardedVideo(int x);
    void OnClickBtnClose();
    void OnClickClaim();
    // Back answers the popup as its visible close control would: no thanks, or the claim.
    bool ClosesOnBack() const override { return true; }
    void OnBackKey() override;
    void SetupNextReward();
    void ActiveReward();
};

}  // namespace game
