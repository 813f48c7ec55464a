/*
 * Plays a short sprite burst: Spark restarts the countdown and switches the sprite on, then
 * LateUpdate derives size, opacity and rotation from the time left and switches it off at zero.
 */
#include "game/duel/HitSpark.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void HitSpark::Spark() {
    engine::SpriteRenderer* sprite = burst.Get();
    if (!sprite) return;
    left_ = kTime;
    turn_ += 37.f;
    sprite->gameObject()->SetActive(true);
}

void HitSpark::LateUpdate() {
    engine::SpriteRenderer* sprite = burst.Get();
    if (!sprite || left_ <= 0.f) return;
    left_ = std::max(0.f, left_ - engine::Time::deltaTime);
    const float t = 1.f - left_ / kTime;  // 0 … 1
    // Full size is reached at t = 0.4, where the fade below begins; at t = 0.2 the burst is 2.8
    // across.
    const float across = kSmallest + (kLargest - kSmallest) * std::min(1.f, t * 2.5f);
    sprite->size = {across, across};
    sprite->color.a = t < 0.4f ? 1.f : 1.f - (t - 0.4f) / 0.6f;
    // The camera's rotation comes first, so turn_ spins the sprite within the plane facing the
    // camera.
    if (const engine::Camera* camera = engine::Camera::main())
        sprite->transform()->SetRotation(camera->transform()->rotation() *
                                         engine::Quaternion::Euler(0.f, 0.f, turn_));
    if (left_ <= 0.f) sprite->gameObject()->SetActive(false);
}

void HitSpark::OnDisable() {
    left_ = 0.f;
    if (engine::SpriteRenderer* sprite = burst.Get()) sprite->gameObject()->SetActive(false);
}

}  // namespace game
