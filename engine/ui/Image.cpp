/*
 * Guards the fill amount and sizes an image's rectangle from its sprite.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetFillAmount(float v) {
    if (std::isnan(v)) {
        Debug::LogWarning(
            fmt::format("Image '{}': fill amount is not a number; kept {}", gameObject()->name, fillAmount_));
        return;
    }
    fillAmount_ = Mathf::Clamp01(v);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    // A non-positive density counts as 100, avoiding a division by zero. At 50, a 64-pixel sprite
    // becomes 128 units wide.
    float ppu = sprite->pixelsPerUnit > 0.f ? sprite->pixelsPerUnit : 100.f;
    rt->SetSize(sprite->rect.size() * (100.f / ppu));
}

}  // namespace engine
