/*
 * Lays a fading offset on the camera for each hit. Kick finds the shaker on the main camera and
 * Shake sets its strength and length; from then on LateUpdate adds an offset and the next Update
 * removes it, so offsets do not pile up.
 */
#include "game/duel/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void CameraShake::Kick(float strength, float time) {
    engine::Camera* camera = engine::Camera::main();
    CameraShake* shake = camera ? camera->GetComponent<CameraShake>() : nullptr;
    if (shake) shake->Shake(strength, time);
}

void CameraShake::Shake(float strength, float time) {
    if (time <= 0.f || strength <= 0.f) return;
    // A stronger hit takes over; a weaker one during a strong shake changes nothing.
    const float now = left_ > 0.f ? strength_ * left_ / time_ : 0.f;
    // Compares with what is left of the running shake: a 0.9 shake halfway through counts as 0.45,
    // so a new punch of 0.45 restarts it, while a moment earlier it would be ignored.
    if (strength < now) return;
    strength_ = strength;
    time_ = time;
    left_ = time;
    phase_ = 0.f;
}

void CameraShake::Update() {
    TakeBack();
}

void CameraShake::LateUpdate() {
    if (left_ <= 0.f) return;
    left_ = std::max(0.f, left_ - engine::Time::deltaTime);
    phase_ += engine::Time::deltaTime;
    const float fade = left_ / time_;
    // Two unrelated frequencies, so the wobble reads as a shake, not a swing.
    const float x = std::sin(phase_ * 83.f) * strength_ * fade;
    const float y = std::sin(phase_ * 59.f + 1.3f) * strength_ * fade;
    engine::Transform* t = transform();
    // Overwrites the stored offset, so the previous one must already be taken back. Moving along
    // right and up only keeps the distance along the view unchanged.
    applied_ = t->right() * x + t->up() * y;
    t->SetPosition(t->position() + applied_);
}

// No Update follows to remove the offset, so it is done here; clearing left_ keeps the shake from
// resuming later.
void CameraShake::OnDisable() {
    TakeBack();
    left_ = 0.f;
}

void CameraShake::TakeBack() {
    if (applied_ == engine::Vector3::zero()) return;
    transform()->SetPosition(transform()->position() - applied_);
    applied_ = engine::Vector3::zero();
}

}  // namespace game
