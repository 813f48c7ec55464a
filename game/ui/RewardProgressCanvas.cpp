/*
 * Counts a win towards the current reward and plays the progress on screen. SetupRewardEndGame
 * picks the reward, draws its icon, stores the new count and then either may offer the rating or
 * schedules the claim popup; ShowProgress and SetPercentReward animate the result. The count
 * changes on every completed call, so a win must lead to exactly one. The popup's delay runs on
 * another component where possible, so it can outlast this canvas.
 */
#include "game/ui/RewardProgressCanvas.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Saturating.h"
#include "engine/core/WhileAlive.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/data/DataTexture.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"
#include "game/services/BriskoRemoteConfig.h"
#include "game/ui/RewardIcon.h"
#include "game/ui/TypeDialogReward.h"
#include "game/ui/UiController.h"

namespace game {
namespace {

// A null sprite still replaces the old picture, but there is no size to take from it.
void SetIcon(engine::Image* image, const engine::SpritePtr& sprite, bool nativeSize) {
    if (!image) return;
    image->sprite = sprite;
    if (nativeSize && sprite) image->SetNativeSize();
}

}  // namespace

void RewardProgressCanvas::SetupRewardEndGame() {
    PlayerDataManager* store = services->store.Get();
    if (!store) {
        engine::Debug::LogWarning("RewardProgressCanvas: no player data; the reward progress is not counted");
        return;
    }
    if (!dataRewards || dataRewards->Datas.empty()) {
        engine::Debug::LogWarning("RewardProgressCanvas: the reward list is empty; nothing to count towards");
        return;
    }
    // Hidden first, because only the branch for an owned reward turns it on again.
    if (engine::Text* coins = txtCoinReward.Get()) coins->gameObject()->SetActive(false);

    int i = store->GetCurrentIndexRewardEndGame();
    // A stored index outside the list starts over at 0 and is saved that way; the check for an
    // empty list above makes entry 0 certain to exist.
    if (i < 0 || i >= int(dataRewards->Datas.size())) {
        i = 0;
        store->SetCurrentIndexRewardEndGame(0);
    }
    const RewardEndGame reward = dataRewards->Datas[size_t(i)];

    engine::SpritePtr sprite;
    const DataTexture* icons = store->DataTexture.get();
    if (IsRewardOwned(reward)) {
        if (icons) sprite = icons->IconCoin;
        if (engine::Text* coins = txtCoinReward.Get()) {
            coins->text = fmt::format("+{0}", reward.NumberCoinReplace);
            coins->gameObject()->SetActive(true);
        }
    } else if (icons) {
        sprite = RewardIcon(*icons, reward);
    }
    SetIcon(iconReward.Get(), sprite, IconsAtNativeSize());
    SetIcon(iconRewardBg.Get(), sprite, IconsAtNativeSize());

    // Saturating, so a count at the top of int stays there instead of overflowing.
    const int n = engine::SaturatingAdd(store->GetProcessReceiveRewardEndGame(), 1);
    store->SetProcessReceiveRewardEndGame(n);
    if (n < reward.NumberWin) {
        const int fromLevel = BriskoRemoteConfig::GetIntConfig(kShowRateConfig, DefaultShowRateLevel());
        // The stored flag lets the offer through once, and only on a win that does not complete a
        // reward.
        if (engine::PlayerPrefs::GetInt(kShowRateKey, 0) == 0 &&
            store->GetDataLevel()->DisplayLevel() >= fromLevel) {
            OfferRateGame();
            engine::PlayerPrefs::SetInt(kShowRateKey, 1);
        }
    } else {
        store->SetProcessReceiveRewardEndGame(0);
        SequenceHost()->StartCoroutine(IEWaitShowRewardEndGame(services->ui, reward));
    }
    // Uses the local n, not the stored count, which is already 0 after a reached reward: the bar
    // still fills to 100% on that win. The min covers a count above NumberWin.
    ShowProgress(std::min(1.f, float(n) / float(reward.NumberWin)));
}

void RewardProgressCanvas::ShowProgress(float p) {
    for (engine::Image* image : {imgProcessReward.Get(), iconReward.Get()}) {
        if (!image) continue;
        // Stops a fill still running from an earlier call, which would otherwise fight the new one
        // over the same image.
        engine::Tweens::Kill(image);
        image->SetFillAmount(0.f);
        engine::UiTweens::FillAmount(image, p, kProgressTime);
    }
    // The fraction is cut off, not rounded: 1 win of 3 gives 33.
    percentReward = int(p * 100.f);
    SetPercentReward(percentReward);
}

void RewardProgressCanvas::SetPercentReward(int percent) {
    // The tween is made once and kept after it completes by SetAutoKill(false); later calls only
    // change its two ends.
    if (!tweenCoin.IsActive()) {
        tweenCoin = engine::Tweens::Int(this, tmpPercent, percent, kProgressTime,
                                        [this](int value) {
                                            tmpPercent = value;
                                            if (engine::Text* label = txtProcessReward.Get())
                                                label->text = fmt::format("{0}%", value);
                                        })
                        .SetAutoKill(false)
                        .OnComplete(engine::WhileAlive(this, [this] {
                            // Reads the member, not the percent argument: this callback dates from
                            // the call that made the tween, and later calls have other targets.
                            tmpPercent = percentReward;
                            if (engine::Text* label = txtProcessReward.Get())
                                label->text = fmt::format("{0}%", percentReward);
                        }));
    }
    // From the percentage on display: after a reached reward the next win counts down.
    tweenCoin.ChangeStartValue(tmpPercent);
    // With 100 on display and 1 win of 4 counted, the label runs from 100 down to 25.
    tweenCoin.ChangeEndValue(percent);
    tweenCoin.Play();
}

engine::Component* RewardProgressCanvas::SequenceHost() {
    if (UiController* ui = services->ui.Get()) return ui;
    return this;
}

// Static, with its arguments held by value, so nothing here touches the canvas after the wait. The
// handle is looked up only then, and no popup opens if the controller has gone.
engine::Coroutine RewardProgressCanvas::IEWaitShowRewardEndGame(engine::Handle<UiController> ui,
                                                                RewardEndGame reward) {
    co_await engine::WaitForSeconds{kWaitShowReward};
    if (UiController* shown = ui.Get()) shown->OpenPopupReward(reward, TypeDialogReward::END_GAME);
}

}  // namespace game
