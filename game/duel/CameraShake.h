#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace game {

// A small, fading wobble of the main camera for hits. It sits beside the camera rig as its own
// offset: taken back before the frame's updates and laid on again after the rig has placed the
// camera, so the rig's follow and its tweens never see it. No random draws: looks only.
class CameraShake : public engine::Component {
public:
    static constexpr float kPunchStrength = 0.45f;
    static constexpr float kPunchTime = 0.18f;
    static constexpr float kFinishStrength = 0.9f;
    static constexpr float kFinishTime = 0.35f;

    // Shakes the main camera's wobble, if the camera has one.
    static void Kick(float strength, float time);

    void Shake(float strength, float time);
    bool IsShaking() const { return left_ > 0.f; }

    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void TakeBack();

    engine::Vector3 applied_;
    float strength_ = 0.f;
    float time_ = 0.f;
    float left_ = 0.f;
    float phase_ = 0.f;
};

}  // namespace game
