/*
 * Turns the remaining seconds into label text and, in the last stretch, into a warning effect.
 * SetLayout never takes the red away again, so ActiveUI has to be called before a new countdown to
 * make the label white.
 */
#include "game/ui/UiRemainTimeToPlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/common/SoundManager.h"
#include "game/flow/Helper.h"

namespace game {

void UiRemainTimeToPlay::ActiveUI(bool isActive) {
    gameObject()->SetActive(isActive);
    if (engine::Text* label = txtTime.Get()) label->color = engine::Color::white();
}

void UiRemainTimeToPlay::SetLayout(float time) {
    timeRemain = std::max(time, 0.f);
    // Halves go to the even second, as the clock's own rounding does.
    const int seconds = int(std::nearbyint(timeRemain));
    const std::string text = Helper::FormatTime(seconds / 60, seconds % 60, false);
    engine::Text* label = txtTime.Get();
    if (!label) return;
    // Comparing texts ties the effect to the displayed second and not to the number of calls: 4.8
    // and 4.6 both read as 5, and the next effect comes at 4.5, which rounds to 4.
    if (timeRemain < kOverTime && text != label->text) PlayOverTime();
    label->text = text;
}

void UiRemainTimeToPlay::PlayOverTime() {
    // Not checked for null, because SetLayout has already done so before calling.
    engine::Text* label = txtTime.Get();
    label->color = engine::Color::red();
    engine::Tweens::PunchScale(label->transform(), {1.2f, 1.2f, 1.2f}, 0.2f, 5, 1.f);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundOverTime();
    ++overTimeEffects_;
}

}  // namespace game
