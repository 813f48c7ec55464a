/*
 * Holds what the kinds of shop cell have in common. Init takes the item's data and hides its
 * buttons, then a kind's Init calls ShowItem, which draws the icon and lets ShowStateOf choose the
 * buttons from the player data store. A click passes through OnClickBtnBehaviour to the kind's
 * reaction, which comes back here to pay, start a video or count one. Cells do not follow the
 * store by themselves, so after a change Init has to run again, directly or through a reload of
 * the tab.
 */
#include "game/ui/ItemSkinShop.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/common/SoundManager.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/RewardedAdRequest.h"
#include "game/ui/CosmeticsLedger.h"
#include "game/ui/RewardIcon.h"
#include "game/ui/ScreenAdPrompts.h"
#include "game/ui/ShopCharacter.h"
#include "game/ui/UiController.h"
#include "game/ui/WinProgress.h"

namespace game {

// Null as long as there is no GameManager, so callers test the result before using it.
PlayerDataManager* ItemSkinShop::Store() {
    return GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
}

void ItemSkinShop::Start() {
    if (engine::Button* view = btnView.Get()) view->onClick.AddListener([this] { OnClickBtnView(); });
    // The place in the list is the behaviour sent on the click, so the list must keep the order of
    // TypeButtonBehavior. The index is captured by value because the loop moves on.
    for (size_t i = 0; i < listBtnBehavior.size(); ++i)
        if (engine::Button* button = listBtnBehavior[i].Get())
            button->onClick.AddListener([this, i] { OnClickBtnBehaviour(int(i)); });
    UiController* ui = GameManager::Instance ? GameManager::Instance->UiController() : nullptr;
    // A shop reference already set on the cell is kept when the UI has none to offer.
    if (ui && ui->ShopCharater.Get()) shopCharacter = ui->ShopCharater;
}

void ItemSkinShop::Init(const DataShop& data) {
    dataShop = data;
    // ShowStateOf only switches buttons on. Without this pass, a cell set up again would still
    // show the buttons of its former state.
    for (const auto& handle : listBtnBehavior)
        if (engine::Button* button = handle.Get()) button->gameObject()->SetActive(false);
    if (engine::GameObject* win = objWin.Get()) win->SetActive(false);
    if (engine::Text* coin = txtCoin.Get()) coin->text = fmt::format("{}", dataShop.numberCoinUnlock);
}

void ItemSkinShop::OnClickBtnView() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void ItemSkinShop::OnClickBtnBehaviour(int idBehaviour) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    // A number that matches no case gives the click sound and nothing else.
    switch (TypeButtonBehavior(idBehaviour)) {
        case TypeButtonBehavior::SPIN:
            OnSpin();
            break;
        case TypeButtonBehavior::UNLOCK_BY_COIN:
            OnUnlockByCoin();
            break;
        case TypeButtonBehavior::UNLOCK_BY_VIDEO:
            OnUnlockByVideo();
            break;
        case TypeButtonBehavior::REMOVE:
            OnRemove();
            break;
        case TypeButtonBehavior::USE:
            OnUse();
            break;
    }
}

void ItemSkinShop::ShowItem(TypeEquipment type, bool nativeSize, bool withBackground) {
    if (engine::Image* image = icon.Get()) {
        image->sprite = ItemIcon(type, dataShop.idSkin);
        // Comes after the sprite is assigned, since the size is taken from it.
        if (nativeSize) image->SetNativeSize();
    }
    ShowStateOf(type, withBackground);
}

// Returns the button only if its own object is switched on. A list too short for the behaviour
// counts as hidden.
engine::Button* ItemSkinShop::ShownButton(TypeButtonBehavior behaviour) const {
    const size_t i = size_t(behaviour);
    engine::Button* button = i < listBtnBehavior.size() ? listBtnBehavior[i].Get() : nullptr;
    return button && button->gameObject()->activeSelf() ? button : nullptr;
}

engine::Image* ItemSkinShop::Background() {
    if (!imgBg) imgBg = GetComponent<engine::Image>();
    return imgBg.Get();
}

void ItemSkinShop::ShowButton(TypeButtonBehavior behaviour) {
    const size_t i = size_t(behaviour);
    if (engine::Button* button = i < listBtnBehavior.size() ? listBtnBehavior[i].Get() : nullptr)
        button->gameObject()->SetActive(true);
}

void ItemSkinShop::ShowStateOf(TypeEquipment type, bool withBackground) {
    PlayerDataManager* store = Store();
    const DataTexture* icons = store ? store->DataTexture.get() : nullptr;
    engine::Image* bg = withBackground ? Background() : nullptr;
    auto background = [&](int index) {
        if (bg && icons && size_t(index) < icons->ListSprBgItemShops.size())
            bg->sprite = icons->ListSprBgItemShops[size_t(index)];
    };
    // Puts the plain background back first, so a cell whose item is no longer equipped loses the
    // equipped look. Without an image or icons the helper does nothing.
    background(0);
    const int id = dataShop.idSkin;
    // Ownership settles the matter: an owned item shows remove or use, and the return keeps the
    // unlock buttons away whatever its typeUnlock says.
    if (store && store->GetUnlockSkin(type, id)) {
        if (store->GetIdEquipSkin(type) == id) {
            ShowButton(TypeButtonBehavior::REMOVE);
            background(1);
        } else {
            ShowButton(TypeButtonBehavior::USE);
        }
        return;
    }
    // The ways to unlock are flags and can be combined: an item with both COIN and VIDEO shows two
    // buttons. NONE shows the win caption.
    if (dataShop.typeUnlock == TypeUnlockSkin::NONE) ShowWinProgress(type);
    if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::SPIN)) ShowButton(TypeButtonBehavior::SPIN);
    if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::COIN)) ShowButton(TypeButtonBehavior::UNLOCK_BY_COIN);
    if (HasFlag(dataShop.typeUnlock, TypeUnlockSkin::VIDEO)) {
        ShowButton(TypeButtonBehavior::UNLOCK_BY_VIDEO);
        // One video watched out of three reads "1/3"; without a store the count reads 0.
        if (engine::Text* label = txtVideo.Get())
            label->text = fmt::format("{0}/{1}", store ? store->GetNumberWatchVideoSkin(type, id) : 0,
                                      dataShop.numberVideoUnlock);
    }
}

void ItemSkinShop::ShowWinProgress(TypeEquipment type) {
    engine::GameObject* win = objWin.Get();
    if (!win) return;
    win->SetActive(true);
    PlayerDataManager* store = Store();
    std::optional<WinProgress> progress;
    if (store && dataRewards)
        progress = WinProgress::Towards(*dataRewards, store->GetCurrentIndexRewardEndGame(),
                                        store->GetProcessReceiveRewardEndGame(), type, dataShop.idSkin);
    // The general caption stands in when there is no store, no reward list or no progress found
    // for this item.
    if (engine::Text* label = txtWin.Get()) label->text = progress ? progress->Caption() : "WIN LEVELS";
}

bool ItemSkinShop::UnlockByCoin(TypeEquipment type, const char* walletTag) {
    PlayerDataManager* store = Store();
    GameManager* gm = GameManager::Instance;
    if (!store || !gm || !gm->Profile()) return false;
    // A purse that matches the price exactly is enough: 500 gold buys an item costing 500, while
    // 499 brings up the notice.
    if (store->GetGold() < dataShop.numberCoinUnlock) {
        if (ShopCharacter* shop = shopCharacter.Get()) shop->ActiveNotiNotEnoughtGold(transform());
        return false;
    }
    store->SetUnlockSkin(type, dataShop.idSkin);
    gm->Profile()->AddGold(-dataShop.numberCoinUnlock, walletTag);
    CosmeticsLedger::AddGoldSpent(dataShop.numberCoinUnlock);
    // Raised last, so listeners find the item unlocked and the gold already taken.
    GameEvents::Raise(game_event::ItemBought{std::string(TypeEquipmentName(type)), dataShop.idSkin,
                                             dataShop.numberCoinUnlock});
    return true;
}

void ItemSkinShop::StartVideo(const std::string& placement) {
    // The kind's OnRewardedVideo receives the answer, and that is where the video gets counted.
    RewardedAdRequest::StartPolled(
        this, [this](int x) { OnRewardedVideo(x); }, placement, ScreenAdPrompts());
}

void ItemSkinShop::GoToLuckyWheel() {
    // The shop is closed before the wheel opens, so the back action falls on the shop.
    if (ShopCharacter* shop = shopCharacter.Get()) shop->OnBackPressed();
    if (UiController* ui = GameManager::Instance ? GameManager::Instance->UiController() : nullptr)
        ui->OpenLuckyWheel();
}

bool ItemSkinShop::CountVideo(TypeEquipment type, bool logDone) {
    if (logDone) engine::Debug::Log("Watch Video Done");
    PlayerDataManager* store = Store();
    if (!store) return false;
    // The new count is worked out before the unlock is decided: with 2 stored and 3 required, this
    // video makes 3 and unlocks the item. The count is saved in either case.
    const int watched = store->GetNumberWatchVideoSkin(type, dataShop.idSkin) + 1;
    const bool unlocked = watched >= dataShop.numberVideoUnlock;
    if (unlocked) store->SetUnlockSkin(type, dataShop.idSkin);
    store->SetNumberWatchVideoSkin(type, dataShop.idSkin, watched);
    return unlocked;
}

}  // namespace game
