/*
 * Makes a model glow through the emission colour in its renderers' property blocks. Flash sets the
 * full glow and starts the countdown in left_, and Update scales the glow down until it is black.
 */
#include "game/duel/HitFlash.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

constexpr const char* kEmission = "_EmissionColor";

}  // namespace

void HitFlash::Glow(engine::GameObject* root, engine::Color glow, bool includeInactive) {
    if (!root) return;
    engine::MaterialPropertyBlock block;
    for (engine::MeshRenderer* part : root->GetComponentsInChildren<engine::MeshRenderer>(includeInactive)) {
        part->GetPropertyBlock(block);
        block.SetColor(kEmission, glow);
        part->SetPropertyBlock(block);
    }
}

engine::GameObject* HitFlash::Target() {
    engine::GameObject* target = model.Get();
    return target ? target : gameObject();
}

void HitFlash::Flash() {
    left_ = kTime;
    Glow(Target(), color);
}

void HitFlash::Update() {
    if (left_ <= 0.f) return;
    left_ -= engine::Time::deltaTime;
    // With 0.04 of 0.16 seconds left the glow is a quarter. The step that reaches zero still
    // writes black before the early return takes over.
    const float k = left_ > 0.f ? left_ / kTime : 0.f;
    Glow(Target(), {color.r * k, color.g * k, color.b * k, 0.f});
}

void HitFlash::OnDisable() {
    // Update stops with the component, so a half-faded glow would otherwise stay on the model.
    if (left_ > 0.f) Glow(Target(), engine::Color::black());
    left_ = 0.f;
}

}  // namespace game
