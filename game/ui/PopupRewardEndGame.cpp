/*
 * Shows one reward and settles it according to the flow that opened the popup. Init() stores the
 * reward and the type, picks the icon and chooses between the claim button and the video and close
 * pair. In the END_GAME flow a finished video pays the reward and moves on to the next one, while
 * closing moves on only if the remote setting says so. The claim path just closes the popup.
 */
#include "game/ui/PopupRewardEndGame.h"

#include <fmt/format.h>

#include "engine/core/Saturating.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SoundManager.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameManager.h"
#include "game/flow/Helper.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/ui/RewardIcon.h"
#include "game/ui/ScreenAdPrompts.h"

namespace game {
namespace {

void SetShown(engine::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

void PopupRewardEndGame::Start() {
    if (engine::Button* close = btnClose.Get()) close->onClick.AddListener([this] { OnClickBtnClose(); });
    if (engine::Button* video = btnVideo.Get()) video->onClick.AddListener([this] { OnClickBtnVideo(); });
    if (engine::Button* claim = btnClaim.Get()) claim->onClick.AddListener([this] { OnClickClaim(); });
}

void PopupRewardEndGame::Init(const RewardEndGame& _reward, TypeDialogReward type) {
    reward = _reward;
    typeDialogReward = type;
    // The decoration starts hidden on every opening, so ActiveReward() has to come after Init() to
    // be seen.
    if (engine::GameObject* decoration = objParentRewards.Get()) decoration->SetActive(false);
    SetShown(txtCoinReplace.Get(), false);

    PlayerDataManager* store = services->store.Get();
    const DataTexture* icons = store ? store->DataTexture.get() : nullptr;
    engine::Image* icon = imgIcon.Get();
    if (IsRewardOwned(reward)) {
        if (icon) icon->sprite = icons ? icons->IconCoin : nullptr;
        if (engine::Text* coins = txtCoinReplace.Get()) {
            coins->text = fmt::format("+{0}", reward.NumberCoinReplace);
            SetShown(coins, true);
        }
    } else if (icon) {
        icon->sprite = icons ? RewardIcon(*icons, reward) : nullptr;
    }
    if (icon) {
        // Skins get a fixed 320 by 320 square, even when the sprite is the coin. Other types
        // follow their sprite's own size and keep the old one when there is none.
        if (reward.Type == TypeEquipment::SKIN)
            icon->rectTransform()->SetSizeDelta({kSkinIconSize, kSkinIconSize});
        else if (icon->sprite)
            icon->SetNativeSize();
    }

    const bool endGame = type == TypeDialogReward::END_GAME;
    SetShown(btnClaim.Get(), !endGame);
    SetShown(btnVideo.Get(), endGame);
    SetShown(btnClose.Get(), endGame);
    // The branch for owned rewards may have just shown the coin amount; outside END_GAME it is
    // hidden again.
    if (!endGame) SetShown(txtCoinReplace.Get(), false);
}

void PopupRewardEndGame::OnClickBtnVideo() {
    RewardedAdRequest::ShowDirect([this](int x) { OnRewardedVideo(x); }, Helper::video_reward_end_game,
                                  ScreenAdPrompts());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::OnRewardedVideo(int x) {
    if (x <= 0 && !isShow) return;
    // Asked again now: an item obtained while the video played is paid as coins.
    if (IsRewardOwned(reward)) {
        if (Profile* wallet = services->Profile())
            wallet->AddGold(reward.NumberCoinReplace, "video_reward_end_game");
    } else if (PlayerDataManager* store = services->store.Get()) {
        store->SetUnlockSkin(reward.Type, reward.Id);
    }
    SetupNextReward();
    OnBackPressed();
}

void PopupRewardEndGame::OnClickBtnClose() {
    // When the setting is false, the index and the progress stay as they are, so the same reward
    // remains current.
    if (BriskoRemoteConfig::GetBoolConfig(kLoseItConfig, true)) SetupNextReward();
    OnBackPressed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
    GameManager* gm = services->manager.Get();
    // The limit is exclusive: level 10 shows no ad, level 11 does. The popup has already been told
    // to close by then.
    if (gm && gm->DataLevel().DisplayLevel() > kInterstitialAboveLevel) gm->ShowInterAds("no_receive_reward");
}

// Pays nothing and leaves the reward index alone.
void PopupRewardEndGame::OnClickClaim() {
    OnBackPressed();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundButton();
}

void PopupRewardEndGame::OnBackKey() {
    if (typeDialogReward == TypeDialogReward::END_GAME)
        OnClickBtnClose();
    else
        OnClickClaim();
}

// Moves to the next reward and restarts its progress from 0. The saturating add keeps the index at
// the largest int instead of overflowing.
void PopupRewardEndGame::SetupNextReward() {
    PlayerDataManager* store = services->store.Get();
    if (!store) return;
    store->SetCurrentIndexRewardEndGame(engine::SaturatingAdd(store->GetCurrentIndexRewardEndGame(), 1));
    store->SetProcessReceiveRewardEndGame(0);
}

void PopupRewardEndGame::ActiveReward() {
    if (engine::GameObject* decoration = objParentRewards.Get()) decoration->SetActive(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundReward();
}

}  // namespace game
