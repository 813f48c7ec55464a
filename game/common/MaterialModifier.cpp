/*
 * Awake writes one colour into the renderer's property block, either `mainColor` or a hue drawn
 * from CosmeticRandom.
 */
#include "game/common/MaterialModifier.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/common/CosmeticRandom.h"
#include "engine/render/Renderer.h"
#include "game/run/SkinCharacterController.h"

namespace game {

engine::Color MaterialModifier::RandomHueOf(engine::Color color) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    // HSV saturation: (1, 0.5, 0.5) gives 0.5. Black would divide by zero, and a grey gets 0, so
    // its hue makes no difference.
    const float saturation = max > 0.f ? (max - min) / max : 0.f;
    engine::Color tint = engine::Color::HSVToRGB(CosmeticRandom::Range(0.f, 1.f), saturation, max);
    tint.a = color.a;
    return tint;
}

void MaterialModifier::Awake() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer) return;
    engine::MaterialPropertyBlock block;
    // Read first so that other overrides in the block survive.
    renderer->GetPropertyBlock(block);
    block.SetColor(SkinCharacterController::MAIN_COLOR_ID, isRandom ? RandomHueOf(mainColor) : mainColor);
    renderer->SetPropertyBlock(block);
}

}  // namespace game
