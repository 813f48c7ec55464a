/*
 * Passes requests for screens and for the duel HUD on to the objects its handles point at, and
 * quietly does nothing when a handle is empty, so a scene may lack some of them. It keeps no
 * record of what is open; callers ask the screen itself, as IsPopupRewardShown does. For a duel,
 * Init puts the HUD into its hidden starting state, and the Show and Open calls then reveal its
 * parts.
 */
#include "game/ui/UiController.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/duel/ForceBar.h"
#include "game/duel/HeartControll.h"
#include "game/duel/ReachedMultiplier.h"
#include "game/duel/TapControll.h"
#include "game/ui/BackNavigation.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/PopupRewardEndGame.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/ShopIAP.h"
#include "game/ui/UiLose.h"
#include "game/ui/UiMainLobby.h"
#include "game/ui/UiWin.h"

namespace game {

void UiController::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackNavigation::GoBack();
}

bool UiController::IsPopupRewardShown() const {
    // The game:: prefix is needed because the handle member of the same name hides the class
    // inside this scope.
    const game::PopupRewardEndGame* popup = PopupRewardEndGame.Get();
    return popup && popup->IsShow();
}

void UiController::OpenUiLose() {
    if (game::UiLose* screen = UiLose.Get()) screen->Show(true, true);
}

void UiController::OpenUiWin(int gold) {
    game::UiWin* screen = UiWin.Get();
    if (!screen) return;
    screen->Show(true, true);
    screen->Init(gold);
}

void UiController::OpenShopCharacter() {
    if (ShopCharacter* screen = ShopCharater.Get()) screen->Show(true, true);
}

void UiController::OpenShopIap() {
    if (ShopIAP* screen = ShopIap.Get()) screen->Show(true, true);
}

void UiController::OpenPopupReward(const RewardEndGame& reward, TypeDialogReward type) {
    game::PopupRewardEndGame* popup = PopupRewardEndGame.Get();
    // The caller is not told that its reward was turned away, so anything it grants must not
    // depend on the popup having appeared.
    if (!popup || popup->IsShow()) return;
    popup->Show(true, true);
    popup->Init(reward, type);
}

void UiController::OpenPopupChestKey(const RewardEndGame& reward) {
    game::PopupChestKey* popup = PopupChestKey.Get();
    // There is no check for an open popup here: a second call initialises it again with the new
    // reward. The lobby tests IsShow before calling.
    if (!popup) return;
    popup->Show(true, true);
    popup->Init(reward);
}

void UiController::OpenLuckyWheel() {
    if (LuckyWheel* screen = LuckeyWheel.Get()) screen->Show(true, true);
}

void UiController::OpenLoading(bool isLoading) {
    if (engine::GameObject* overlay = Loading.Get()) overlay->SetActive(isLoading);
}

void UiController::Init() {
    game::TapControll* tap = TapControll.Get();
    game::HeartControll* hearts = HeartControll.Get();
    if (tap) tap->Show(false);
    if (hearts) {
        hearts->Show(false);
        // A duel starts with both hearts full and the third bar empty.
        if (engine::Image* fill = hearts->HeartFillBoss.Get()) fill->SetFillAmount(1.f);
        if (engine::Image* fill = hearts->HeartFillPlayer.Get()) fill->SetFillAmount(1.f);
        if (engine::Image* fill = hearts->FillBar.Get()) fill->SetFillAmount(0.f);
    }
    // With no tap control the label resolves to null and the text is skipped.
    if (engine::Text* label = tap ? tap->Text.Get() : nullptr) label->text = kTapText;
    // OpenUiForceBar(false) only deactivates the object and does not touch this flag itself, so it
    // is cleared separately.
    if (game::ForceBar* bar = ForceBar.Get()) bar->isMove = false;
    OpenUiForceBar(false);
    if (game::ReachedMultiplier* reached = ReachedMultiplier.Get()) reached->gameObject()->SetActive(false);
}

void UiController::ShowTapBtn(bool open) {
    if (game::TapControll* tap = TapControll.Get()) tap->Show(open);
}

void UiController::ShowHeart(bool isShow) {
    if (game::HeartControll* hearts = HeartControll.Get()) hearts->Show(isShow);
}

void UiController::OpenUiForceBar(bool open) {
    game::ForceBar* bar = ForceBar.Get();
    if (!bar) return;
    // Activation runs the bar's enable handler first, which puts the marker at the left end.
    bar->gameObject()->SetActive(open);
    // Movement may start only after activation, because the enable handler would otherwise move
    // the marker back after the start.
    if (open) bar->StartMove();
}

void UiController::TruHeartPlayer(float luongmaumatdi, float luongmautoida) {
    if (game::HeartControll* hearts = HeartControll.Get()) hearts->TrumauPlayer(luongmaumatdi, luongmautoida);
}

void UiController::TruHeartBoss(float luongmaumatdi, float luongmautoida) {
    if (game::HeartControll* hearts = HeartControll.Get()) hearts->TrumauBoss(luongmaumatdi, luongmautoida);
}

}  // namespace game
