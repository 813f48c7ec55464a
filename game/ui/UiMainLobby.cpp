/*
 * Refreshes the lobby each time it is shown and turns its buttons into calls on the registry, the
 * game manager and the shop services. Start wires the buttons once; Init, run from both Start and
 * Show, brings the level number, key slots and button states up to date from the player's store.
 * Show then brings back the gift box and may offer the key chests. A gift goes from the video to
 * OnRewardGift, which draws an item or gold and records it in the store or profile.
 */
#include "game/ui/UiMainLobby.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/DataAssets.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/PlayerPrefs.h"
#include "game/common/SoundManager.h"
#include "game/data/DataRewardEndGame.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/PlayerDataManager.h"
#include "game/run/CameraController.h"
#include "game/run/GameController.h"
#include "game/services/IapController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/ScreenAdPrompts.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/ShopIAP.h"
#include "game/ui/UISetting.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

// A missing button is skipped, so a layout may leave out some of them without breaking Start.
void Wire(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

// An unowned item of the list that is not kept for the wheel, chosen uniformly; -1 when none.
int DrawUnowned(const PlayerDataManager* store, const std::vector<DataShop>& list, TypeEquipment type) {
    // Candidates are collected first, so that one draw gives each the same chance and an exhausted
    // list is noticed. Without a store nothing counts as owned, and just the items kept for the
    // wheel are left out.
    std::vector<int> ids;
    for (const DataShop& item : list)
        if (!(store && store->GetUnlockSkin(type, item.idSkin)) &&
            !HasFlag(item.typeUnlock, TypeUnlockSkin::SPIN))
            ids.push_back(item.idSkin);
    if (ids.empty()) return -1;
    // The upper bound is exclusive: with three candidates the draw is 0, 1 or 2.
    return ids[size_t(engine::Random::Range(0, int(ids.size())))];
}

}  // namespace

void UiMainLobby::Start() {
    Wire(btnHide, [this] { OnClickBtnPlay(); });
    Wire(btnLuckySpin, [this] { OnClickBtnSpin(); });
    Wire(btnSkin, [this] { OnClickShopSkin(); });
    Wire(btnShop, [this] { OnClickBtnShopIap(); });
    Wire(btnNoAds, [this] { OnClickBtnNoAds(); });
    Wire(btnSetting, [this] { OnClickBtnSetting(); });
    Wire(btnGift, [this] { OnClickBtnGift(); });
    Init();
}

void UiMainLobby::Show(bool _isShown, bool /*isHideMain*/) {
    UICanvas::Show(_isShown, false);
    if (!isShow) {
        if (engine::Button* play = btnHide.Get()) play->gameObject()->SetActive(false);
        return;
    }
    Init();
    // OnRewardGift hides the box once it has paid out, so this makes one gift available per
    // showing of the lobby.
    if (engine::Button* gift = btnGift.Get()) gift->gameObject()->SetActive(true);
    OfferChestKey();
}

void UiMainLobby::OfferChestKey() {
    GameManager* gm = services->manager.Get();
    UiController* ui = services->ui.Get();
    PlayerDataManager* store = services->store.Get();
    GameController* level = gm ? gm->CurrentLevelManager() : nullptr;
    // The offer is remembered by the level object itself, so a newly created level gets an offer
    // of its own.
    if (!level || !ui || !store || level == chestOfferedFor_.Get()) return;
    game::PopupChestKey* popup = ui->PopupChestKey.Get();
    // These exits come before the level is recorded and so do not use up its offer: with 2 keys
    // nothing happens, and a later showing over the same level can still offer the chests once a
    // third key is held.
    if (!popup || popup->IsShow() || store->GetKey() < kKeysForChests) return;
    // Recorded before the reward data is checked, so missing data is logged once for a level and
    // not at each showing.
    chestOfferedFor_ = level;
    // The prize is the cosmetic reward the win screen's progress heads for now.
    const auto rewards = engine::DataAssets::Get<DataRewardEndGame>("DataRewardEndGame");
    if (!rewards || rewards->Datas.empty()) {
        engine::Debug::LogWarning("UiMainLobby: no end-game rewards to put in the chests");
        return;
    }
    const int count = int(rewards->Datas.size());
    // Wraps the stored index into the list in both directions, since % keeps the sign of a
    // negative number. With 4 rewards, 5 becomes 1, and -1 becomes -1 + 4 = 3. The empty list was
    // turned away above, which also rules out a division by zero.
    const int index = ((store->GetCurrentIndexRewardEndGame() % count) + count) % count;
    ui->OpenPopupChestKey(rewards->Datas[size_t(index)]);
}

void UiMainLobby::Init() {
    SetLayoutKey();
    PlayerDataManager* store = services->store.Get();
    if (engine::Text* label = txtCurentLevel.Get(); label && store)
        label->text = fmt::format("LEVEL {0}", store->GetDataLevel()->DisplayLevel());
    if (CameraController* camera = services->camera.Get()) camera->SetupCamera();
    // The button stays visible but can no longer be pressed. Nothing here enables it again.
    if (engine::Button* noAds = btnNoAds.Get(); noAds && store && store->IsNoAds())
        noAds->interactable = false;
    ShowButtonsOfExistingScreens();
    if (engine::Text* notice = txtNotSaved.Get())
        notice->gameObject()->SetActive(engine::PlayerPrefs::IsUnsaved());
}

void UiMainLobby::ShowButtonsOfExistingScreens() {
    UiController* ui = services->ui.Get();
    // What counts is whether the screen exists in the registry, not whether it is open. The no-ads
    // button has no screen and depends on the purchase service.
    auto showIf = [](const engine::Handle<engine::Button>& button, bool exists) {
        if (engine::Button* b = button.Get()) b->gameObject()->SetActive(exists);
    };
    showIf(btnLuckySpin, ui && ui->LuckeyWheel.Get());
    showIf(btnSkin, ui && ui->ShopCharater.Get());
    showIf(btnShop, ui && ui->ShopIap.Get());
    showIf(btnNoAds, bool(services->iap));
    showIf(btnSetting, ui && ui->UISetting.Get());
}

void UiMainLobby::SetLayoutKey() {
    PlayerDataManager* store = services->store.Get();
    // Limits the count to the range 0 to 3: 2 keys fill slots 0 and 1, and 5 keys fill no more
    // than three. Without a store the slots keep the sprites they have.
    const int filled = std::clamp(store ? store->GetKey() : 0, 0, 3);
    for (size_t i = 0; i < listImgKeys.size(); ++i) {
        engine::Image* slot = listImgKeys[i].Get();
        if (slot && store && store->DataTexture)
            slot->sprite = store->DataTexture->GetIconKey(int(i) < filled);
    }
}

void UiMainLobby::Hack() {
    if (GameManager* gm = services->manager.Get(); gm && gm->Profile())
        gm->Profile()->AddGold(100000, "hack");
}

void UiMainLobby::OnClickBtnPlay() {
    GameManager* gm = services->manager.Get();
    if (!gm || !gm->CurrentLevelManager()) return;  // still loading
    // A claim popup that opened late waits in front for its answer.
    if (UiController* ui = services->ui.Get(); ui && ui->IsPopupRewardShown()) return;
    gm->StartCurrentLevel();
    // Goes through the override, which also switches the play button off.
    Show(false, true);
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnSpin() {
    if (UiController* ui = services->ui.Get()) ui->OpenLuckyWheel();
    PlayButtonSound();
    if (GameManager* gm = services->manager.Get()) gm->ShowInterAds("open_spin");
}

void UiMainLobby::OnClickShopSkin() {
    if (UiController* ui = services->ui.Get()) ui->OpenShopCharacter();
    if (GameManager* gm = services->manager.Get()) gm->ShowInterAds("open_shop_skin");
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnShopIap() {
    if (UiController* ui = services->ui.Get()) ui->OpenShopIap();
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnNoAds() {
    // The outcome is not awaited here; the button is disabled by the next Init that finds the
    // store reporting no ads.
    if (IapController* iap = services->iap.Get()) iap->PurchaseProduct(int(IdPack::NO_ADS_BASIC));
    PlayButtonSound();
}

void UiMainLobby::OnClickBtnSetting() {
    // Opening plays the button sound.
    if (game::UISetting* settings = services->ui.Get() ? services->ui.Get()->UISetting.Get() : nullptr)
        settings->Open();
    else
        PlayButtonSound();
}

void UiMainLobby::OnClickBtnGift() {
    RewardedAdRequest::StartPolled(
        this, [this](int x) { OnRewardGift(x); }, Helper::video_reward_gift_box, ScreenAdPrompts());
}

void UiMainLobby::OnRewardGift(int /*x*/) {
    PlayerDataManager* store = services->store.Get();
    // Saved before the prize is drawn, so the time is recorded whichever prize comes out.
    if (store) store->SetTimeLoginOpenGift(Helper::NowText());
    if (engine::Button* gift = btnGift.Get()) gift->gameObject()->SetActive(false);

    // Draws run from 0 to 99, so 80 and above, 20 in 100, give an item. A draw of 85 tries a skin
    // first and a hat only if no skin is left; when both are used up, it falls through to the gold
    // below, as a draw of 40 does directly.
    if (engine::Random::Range(0, 100) >= kGiftSkinOrHatFrom) {
        UiController* ui = services->ui.Get();
        for (TypeEquipment type : {TypeEquipment::SKIN, TypeEquipment::HAT}) {
            const int id = type == TypeEquipment::SKIN ? GetIdSkin() : GetIdHat();
            if (id == -1) continue;
            if (ui) ui->OpenPopupReward({type, id, 0, 0}, TypeDialogReward::LUCKY_WHEEL);
            // The unlock does not depend on the popup, so the item is kept even if the popup was
            // busy and dropped the announcement.
            if (store) store->SetUnlockSkin(type, id);
            return;
        }
    }
    // The 1 is added because the upper bound is exclusive, which makes 999 itself a possible
    // amount.
    if (GameManager* gm = services->manager.Get(); gm && gm->Profile())
        gm->Profile()->AddGold(engine::Random::Range(kGiftGoldMin, kGiftGoldMax + 1), "gift_box");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

int UiMainLobby::GetIdSkin() const {
    // A missing catalogue gives the same -1 as an exhausted one, so the gift box moves on to the
    // hats.
    return dataShopSkin
               ? DrawUnowned(services->store.Get(), dataShopSkin->listDataShopSkins, TypeEquipment::SKIN)
               : -1;
}

int UiMainLobby::GetIdHat() const {
    return dataShopSkin
               ? DrawUnowned(services->store.Get(), dataShopSkin->listDataShopHats, TypeEquipment::HAT)
               : -1;
}

}  // namespace game
