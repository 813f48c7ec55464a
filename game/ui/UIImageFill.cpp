/*
 * Sets an image's fill, at once or by an eased tween.
 */
#include "game/ui/UIImageFill.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/ui/UiTweens.h"

namespace game {

void UIImageFill::SetValue(float percent, float valueChangeTime) {
    percent = engine::Mathf::Clamp01(percent);
    // An older tween would otherwise go on writing over the new value.
    tween.Kill();
    engine::Image* fill = image.Get();
    if (!fill) return;
    if (valueChangeTime != 0.f) {
        tween =
            engine::UiTweens::FillAmount(fill, percent, valueChangeTime).SetEase(engine::Ease::InOutCubic);
        // A NaN start cannot be interpolated from, so the fill jumps to the target.
        if (std::isnan(fill->fillAmount())) fill->SetFillAmount(percent);
    } else {
        fill->SetFillAmount(percent);
    }
}

}  // namespace game
