/*
 * Turns an object by adding to Euler angles of its own, which it reads back from the transform
 * only when enabled.
 */
#include "game/common/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Spinner::OnEnable() {
    angles_ = transform()->eulerAngles();
}

void Spinner::Update() {
    // Scaling by the frame time keeps the speed independent of the frame rate: 120 degrees per
    // second over 0.5 s adds 60.
    angles_ += rotationSpeed * engine::Time::deltaTime;
    transform()->SetEulerAngles(angles_);
}

}  // namespace game
