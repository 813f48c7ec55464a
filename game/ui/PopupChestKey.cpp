/*
 * Runs one visit to the chest popup, from a fresh prize to the way out. Init() clears the state of
 * the last visit and hands the prize to the chests; SetLayoutKey() then redraws the keys from the
 * wallet and decides which button is offered. A video refills the keys and raises
 * NumberWatchVideo, which in turn makes the next SetLayoutKey() offer Done instead of another
 * video. Each change to the buttons is followed by ShowHint(), which reads their state.
 */
#include "game/ui/PopupChestKey.h"

#include "engine/core/Debug.h"
#include "game/common/SoundManager.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/PlayerDataManager.h"
#include "game/ui/RewardIcon.h"
#include "game/ui/ScreenAdPrompts.h"
#include "game/ui/UiController.h"
#include "game/ui/UiMainLobby.h"

namespace game {
namespace {

void SetShown(const engine::Handle<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

bool Shown(const engine::Handle<engine::Button>& button) {
    const engine::Button* b = button.Get();
    return b && b->gameObject()->activeSelf();
}

}  // namespace

void PopupChestKey::Start() {
    if (engine::Button* b = btnClose.Get()) b->onClick.AddListener([this] { OnClickClose(); });
    if (engine::Button* b = btnVideo.Get()) b->onClick.AddListener([this] { OnClickVideo(); });
    if (engine::Button* b = btnDone.Get()) b->onClick.AddListener([this] { OnClickDone(); });
}

// The base call comes first because isShow is read after it. Once the popup is hidden, the lobby
// is activated again.
void PopupChestKey::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (isShow) return;
    UiController* ui = services->ui.Get();
    if (UiMainLobby* lobby = ui ? ui->UiMainLobby.Get() : nullptr) lobby->ActiveMainLobby();
}

void PopupChestKey::Init(const RewardEndGame& _reward) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
    IsOpenPrize = false;
    SetShown(btnDone, false);
    SetShown(btnVideo, false);
    reward = _reward;
    NumberWatchVideo = 0;
    for (const auto& key : listObjKeys)
        if (engine::GameObject* go = key.Get()) go->SetActive(true);

    PlayerDataManager* store = services->store.Get();
    const DataTexture* icons = store ? store->DataTexture.get() : nullptr;
    if (engine::Image* icon = imgIconReward.Get()) {
        // A reward the player already owns is shown as a coin. Without the texture data the sprite
        // is null and the native size is skipped.
        icon->sprite = !icons                  ? nullptr
                       : IsRewardOwned(reward) ? icons->IconCoin
                                               : RewardIcon(*icons, reward);
        if (icon->sprite) icon->SetNativeSize();
    }
    for (const auto& chest : listChest)
        if (ItemChest* c = chest.Get()) c->Init(this, reward);
    ShowHint();
}

// Run this after the buttons are set, since it derives the hint from their own active flags.
void PopupChestKey::ShowHint() {
    if (engine::GameObject* hint = objHint.Get()) hint->SetActive(!Shown(btnVideo) && !Shown(btnDone));
}

void PopupChestKey::SetLayoutKey() {
    Profile* wallet = services->Profile();
    const int keys = wallet ? wallet->GetKey() : 0;
    // With 2 keys in the wallet, icons 0 and 1 are lit and the rest go dark.
    for (size_t i = 0; i < listObjKeys.size(); ++i)
        if (engine::GameObject* go = listObjKeys[i].Get()) go->SetActive(int(i) < keys);
    if (keys <= 0) SetShown(btnVideo, true);
    // Must follow the check for empty keys: after the second video it takes back the video button
    // that check may have shown.
    if (NumberWatchVideo > 1) {
        SetShown(btnDone, true);
        SetShown(btnVideo, false);
    }
    ShowHint();
}

void PopupChestKey::OnClickVideo() {
    RewardedAdRequest::ShowDirect([this](int) { OnRewardedVideo(1); }, Helper::video_reward_chest_key,
                                  ScreenAdPrompts());
    PlayButtonSound();
}

void PopupChestKey::OnRewardedVideo(int x) {
    if (x <= 0 && !isShow) return;
    // A third video would be one more than the popup offers.
    if (NumberWatchVideo >= kMaxVideos) return;
    if (Profile* wallet = services->Profile()) wallet->AddKey(kKeysPerVideo, kTag);
    for (const auto& key : listObjKeys)
        if (engine::GameObject* go = key.Get()) go->SetActive(true);
    ++NumberWatchVideo;
    // The button stays hidden until SetLayoutKey() finds the wallet out of keys again.
    SetShown(btnVideo, false);
    ShowHint();
}

void PopupChestKey::OnClickClose() {
    // Adding the negated balance brings the keys to zero.
    if (Profile* wallet = services->Profile()) wallet->AddKey(-wallet->GetKey(), kTag);
    OnBackPressed();
    PlayButtonSound();
}

void PopupChestKey::OnClickDone() {
    OnBackPressed();
    PlayButtonSound();
}

void PopupChestKey::OnBackKey() {
    const engine::Button* done = btnDone.Get();
    if (done && done->gameObject()->activeInHierarchy())
        OnClickDone();
    else
        OnClickClose();
}

}  // namespace game
