/*
 * Scales a bar to a clamped fraction and turns it towards the services' camera in each update.
 */
#include "game/run/CooldownSprite.h"

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "game/flow/GameManager.h"
#include "game/run/CameraController.h"

namespace game {

void CooldownSprite::Start() {
    camera_ = services->camera;
}

void CooldownSprite::SetValue(float percent) {
    // Out-of-range input is clamped, so 1.3 shows a full bar.
    if (engine::SpriteRenderer* bar = cooldownBar.Get()) bar->size = {engine::Mathf::Clamp01(percent), 1.f};
}

void CooldownSprite::Update() {
    if (CameraController* camera = camera_.Get()) transform()->LookAt(camera->transform()->position());
}

}  // namespace game
