#include "game/common/Rocker.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rocker::OnEnable() {
    // The pose at the first enable: a later one may come mid-swing.
    if (!hasRest_) rest_ = transform()->localEulerAngles();
    hasRest_ = true;
    time_ = 0.f;
}

void Rocker::Update() {
    if (period <= 0.f) return;
    time_ = std::fmod(time_ + engine::Time::deltaTime, period);
    const float swing = std::sin(2.f * engine::Mathf::PI * time_ / period);
    transform()->SetLocalEulerAngles(rest_ + amplitude * swing);
}

}  // namespace game
