/*
 * Keeps the gold counter and key slots in step with the player's store. Start registers a callback
 * there and draws the first values without animation; later changes arrive in UpdateUIHaveAnim,
 * which sends keys to the sliding panel and everything else to the counter and coin pulse. tmpCoin
 * links the plain and the animated updates, as it holds the number the label shows at that moment.
 */
#include "game/ui/UiTop.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "game/flow/GameManager.h"
#include "game/flow/PlayerDataManager.h"

namespace game {
namespace {

PlayerDataManager* Store() {
    // Looked up at each call and not kept, so a manager that is already gone gives null and a gold
    // count of 0.
    return GameManager::Instance ? GameManager::Instance->PlayerDataManager() : nullptr;
}

int CurrentGold() {
    PlayerDataManager* store = Store();
    return store ? store->GetGold() : 0;
}

}  // namespace

void UiTop::Start() {
    // The settings screen is reached from the lobby; this one has nothing to open.
    if (engine::Button* setting = btnSetting.Get()) setting->onClick.AddListener([] {});
    if (PlayerDataManager* store = Store()) {
        // The callback captures this object, so OnDestroy has to clear it before the store can
        // call into a destroyed bar.
        store->actionUITop = [this](TypeItem type) { UpdateUIHaveAnim(type); };
        subscribed_ = true;
    }
    UpdateUiGold(TypeItem::Coin);
    UpdateLayoutKey(false);
}

void UiTop::OnDestroy() {
    // A bar that never registered must not clear a callback that another one has set.
    if (!subscribed_) return;
    if (PlayerDataManager* store = Store()) store->actionUITop = nullptr;
    subscribed_ = false;
}

void UiTop::UpdateUiGold(TypeItem _type) {
    if (_type != TypeItem::Coin) return;
    tmpCoin = CurrentGold();
    if (engine::Text* label = txtGold.Get()) label->text = std::to_string(tmpCoin);
}

void UiTop::UpdateUIHaveAnim(TypeItem _type) {
    if (_type == TypeItem::Key) {
        UpdateLayoutKey(true);
        return;
    }
    SetTextCoin(CurrentGold());
    PlayAnimationScale(transCoin.Get());
}

void UiTop::UpdateLayoutKey(bool isAni) {
    PlayerDataManager* store = Store();
    const int keys = store ? store->GetKey() : 0;
    const int filled = std::clamp(keys, 0, 3);
    for (size_t i = 0; i < listImgKeys.size(); ++i) {
        engine::Image* slot = listImgKeys[i].Get();
        if (slot && store && store->DataTexture)
            slot->sprite = store->DataTexture->GetIconKey(int(i) < filled);
    }
    engine::RectTransform* panel = objKey.Get();
    if (!isAni || !panel) return;
    // A key that arrives during a slide starts the movement over from where the panel stands. A
    // full run takes 1 s in, 1 s of waiting and 1 s back out.
    engine::Tweens::Kill(panel);
    engine::UiTweens::AnchorPosY(panel, kKeyPanelShownY, 1.f).OnComplete(engine::WhileAlive(this, [this] {
        if (engine::RectTransform* back = objKey.Get())
            engine::UiTweens::AnchorPosY(back, kKeyPanelHiddenY, 1.f).SetDelay(1.f);
    }));
}

void UiTop::SetTextCoin(int _coin) {
    // One tween serves all count-ups: with auto-kill off it outlives its completion, and later
    // calls only give it new end points.
    if (!tweenCoin.IsActive()) {
        tweenCoin = engine::Tweens::Int(this, tmpCoin, _coin, 0.3f,
                                        [this](int value) {
                                            // Stored at every step, so a new change can start from
                                            // the visible number: at 120 on the way to 150, a new
                                            // total of 200 counts from 120 to 200.
                                            tmpCoin = value;
                                            if (engine::Text* label = txtGold.Get())
                                                label->text = std::to_string(value);
                                        })
                        .SetAutoKill(false)
                        .OnComplete(engine::WhileAlive(this, [this] {
                            // The wallet is read again at the end, so the label settles on the
                            // real total and not on the target given at the start.
                            tmpCoin = CurrentGold();
                            if (engine::Text* label = txtGold.Get()) label->text = std::to_string(tmpCoin);
                        }));
    }
    // From the number on display, so a change during a count-up carries on from where it stands.
    tweenCoin.ChangeStartValue(tmpCoin);
    tweenCoin.ChangeEndValue(_coin);
    tweenCoin.Play();
}

void UiTop::PlayAnimationScale(engine::Transform* transformScale) {
    if (!transformScale) return;
    engine::Tweens::Kill(transformScale);
    engine::Sequence pulse = engine::Tweens::Sequence(this);
    pulse.Append(engine::Tweens::Scale(transformScale, 1.4f, 0.1f));
    // Ends on a fixed scale of 1, so a pulse that was cut short while enlarged is brought back to
    // normal size by the next one.
    pulse.Append(engine::Tweens::Scale(transformScale, 1.f, 0.05f));
}

}  // namespace game
