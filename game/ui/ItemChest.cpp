/*
 * Sets a chest up closed, and on a click trades one key for random coins or for the prize handed
 * to Init. Chests of a popup share its IsOpenPrize flag: the first one opened while
 * NumberWatchVideo is above zero takes the prize and raises the flag, and those after it give
 * coins. Init lowers the flag again, so it belongs to the setup of a fresh round, not to a single
 * chest.
 */
#include "game/ui/ItemChest.h"

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "game/common/SoundManager.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameEvents.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/ui/PopupChestKey.h"
#include "game/ui/PopupDialogCanvas.h"
#include "game/ui/RewardIcon.h"

namespace game {

void ItemChest::Start() {
    if (engine::Button* b = btnChest.Get()) b->onClick.AddListener([this] { OnClickChest(); });
}

void ItemChest::Init(PopupChestKey* popup, const RewardEndGame& reward) {
    popupChestKey = popup;
    _reward = reward;
    if (engine::Button* b = btnChest.Get()) b->gameObject()->SetActive(true);
    if (engine::GameObject* coin = objRewardCoin.Get()) coin->SetActive(false);
    if (engine::Text* text = txtAmountCoin.Get()) text->gameObject()->SetActive(false);
    if (engine::Image* icon = imgIconReward.Get()) icon->gameObject()->SetActive(false);
    if (popup) popup->IsOpenPrize = false;
}

void ItemChest::OnClickChest() {
    PopupChestKey* popup = popupChestKey.Get();
    GameManager* gm = GameManager::Instance;
    Profile* wallet = gm ? gm->Profile() : nullptr;
    if (!popup || !wallet) return;
    // Tested before anything changes, so a click without a key leaves the chest closed. The key
    // itself is taken at the end.
    if (wallet->GetKey() <= 0) {
        if (PopupDialogCanvas* dialog = PopupDialogCanvas::Instance())
            dialog->Show(PopupChestKey::kNotEnoughKey);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    // A hidden button cannot be clicked again, which is what keeps an opened chest from costing a
    // second key. Init brings it back.
    if (engine::Button* b = btnChest.Get()) b->gameObject()->SetActive(false);
    engine::Text* text = txtAmountCoin.Get();
    engine::Image* icon = imgIconReward.Get();
    engine::GameObject* coin = objRewardCoin.Get();

    if (popup->NumberWatchVideo <= 0 || popup->IsOpenPrize) {
        const int amount = engine::Random::Range(kCoinsMin, kCoinsMax + 1);
        if (coin) coin->SetActive(true);
        if (text) {
            text->gameObject()->SetActive(true);
            text->text = fmt::format("+{0}", amount);
        }
        if (icon) icon->gameObject()->SetActive(false);
        wallet->AddGold(amount, PopupChestKey::kTag);
    } else {
        if (coin) coin->SetActive(false);
        popup->IsOpenPrize = true;
        PlayerDataManager* store = gm->PlayerDataManager();
        const DataTexture* icons = store ? store->DataTexture.get() : nullptr;
        // Asked before the unlock below. A reward already owned turns into NumberCoinReplace coins
        // with the coin icon, and still uses up the round's prize.
        if (IsRewardOwned(_reward)) {
            if (icon) icon->sprite = icons ? icons->IconCoin : nullptr;
            if (text) {
                text->gameObject()->SetActive(true);
                text->text = fmt::format("+{0}", _reward.NumberCoinReplace);
            }
            wallet->AddGold(_reward.NumberCoinReplace, PopupChestKey::kTag);
        } else {
            if (text) text->gameObject()->SetActive(false);
            if (icon) icon->sprite = icons ? RewardIcon(*icons, _reward) : nullptr;
            if (store) store->SetUnlockSkin(_reward.Type, _reward.Id);
        }
        if (icon) {
            icon->gameObject()->SetActive(true);
            if (icon->sprite) icon->SetNativeSize();
        }
        // Moves on for a new item and for its coin replacement alike, so the next prize comes from
        // the following entry.
        if (store) store->SetCurrentIndexRewardEndGame(store->GetCurrentIndexRewardEndGame() + 1);
    }
    // The key goes before the event and the layout refresh, so that both can work with the reduced
    // count.
    wallet->AddKey(-1, PopupChestKey::kTag);
    GameEvents::Raise(game_event::ChestOpened{});
    popup->SetLayoutKey();
}

}  // namespace game
