#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/RewardEndGame.h"
#include "game/ui/TypeDialogReward.h"

namespace game {

class UiMainLobby;
class UiLose;
class UiWin;
class TapControll;
class HeartControll;
class ShopCharacter;
class ForceBar;
class ReachedMultiplier;
class ShopIAP;
class UiTop;
class PopupRewardEndGame;
class PopupChestKey;
class LuckyWheel;
class UISetting;

// The registry of the game scene's screens and of the duel HUD, with one opening operation per
// screen. Opening always shows first and initialises second, so a screen's initialisation may rely
// on being active.
class UiController : public engine::Component {
public:
    static constexpr const char* kTapText = "TAP TAP TAP";

    engine::Handle<game::UiMainLobby> UiMainLobby;
    engine::Handle<game::UiLose> UiLose;
    engine::Handle<game::UiWin> UiWin;
    engine::Handle<game::TapControll> TapControll;
    engine::Handle<game::HeartControll> HeartControll;
    engine::Handle<game::ShopCharacter> ShopCharater;
    engine::Handle<game::ForceBar> ForceBar;
    engine::Handle<game::ReachedMultiplier> ReachedMultiplier;  // the blow's payoff over the wall
    engine::Handle<game::ShopIAP> ShopIap;
    engine::Handle<game::UiTop> UiTop;
    engine::Handle<game::PopupRewardEndGame> PopupRewardEndGame;
    engine::Handle<game::PopupChestKey> PopupChestKey;
    engine::Handle<game::LuckyWheel> LuckeyWheel;
    engine::Handle<game::UISetting> UISetting;
    engine::Handle<engine::GameObject> Loading;             // the loading overlay
    engine::Handle<engine::GameObject> PopupCheckInternet;  // the no-connection notice
    engine::Handle<engine::GameObject> ObjJoyStick;

    void OpenUiLose();
    void OpenUiWin(int gold);
    void OpenShopCharacter();
    void OpenShopIap();
    // A reward arriving while the popup is open is dropped.
    void OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type);
    // The claim popup waits for an answer; nothing starts under it.
    bool IsPopupRewardShown() const;
    void OpenPopupChestKey(const RewardEndGame& reward);
    void OpenLuckyWheel();
    void OpenLoading(bool isLoading);

    // Escape (a phone's back button) closes the front-most screen that closes on it.
    void Update() override;

    // The duel HUD.
    void Init();
    void ShowTapBtn(bool open);
    void ShowHeart(bool isShow);
    void OpenUiForceBar(bool open);
    void TruHeartPlayer(float luongmaumatdi, float luongmautoida);
    void TruHeartBoss(float luongmaumatdi, float luongmautoida);
};

}  // namespace game
