#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/flow/GameServices.h"

namespace game {

class CameraController;
class MorphletController;

// How the chase looks and how fast it feels: a view narrow enough for the pads ahead to read when
// the choice must be made, widened for a moment while a speed-up lasts and a little more as the
// levels get faster, with the strength of the speed lines (SpeedLines draws them) to match. Only
// while the camera chases the runner; other views (the duel) get the camera's own field of view
// back, and no lines.
class CameraSpeedFeel : public engine::Component {
public:
    static constexpr float kChaseFov = 44.f;
    static constexpr float kBoostFov = 9.f;  // extra degrees at a speed-up (factor 2)
    static constexpr float kFovPerBaseSpeed =
        0.3f;  // extra degrees per unit of speed above the first level's
    static constexpr float kMaxBaseSpeedFov = 6.f;
    static constexpr float kFirstBaseSpeed = 20.f;
    static constexpr float kEasePerSecond = 5.f;  // how fast the view follows
    static constexpr float kLinesPerBaseSpeed =
        0.03f;  // line strength per unit of speed above the first level's
    static constexpr float kMaxBaseSpeedLines = 0.4f;

    engine::Handle<CameraController> rig;
    engine::Handle<engine::Camera> camera;
    ServicesRef services;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "CameraSpeedFeel");
    }
    void LateUpdate() override;

    // Puts the camera's own field of view back at once and lets go until the next chase (before
    // another view takes the lens over).
    void GiveBack();
    float OwnFov() const { return ownFov_; }

    // The chase's field of view for a runner at `baseSpeed` with the speed factor `booster`.
    static float ChaseFov(float baseSpeed, float booster);
    // How strongly the speed lines show (0 … 1) for a runner at `baseSpeed` with the speed factor
    // `booster`: in full at a doubled speed, fainter as the levels get faster, none for a slow-down.
    static float LineStrength(float baseSpeed, float booster);
    // This frame's goal for the lines: 0 out of the chase or while the runner stands or falls.
    float LineGoal() const { return lineGoal_; }

private:
    float ownFov_ = 60.f;
    float lineGoal_ = 0.f;
    bool chasing_ = false;
};

}  // namespace game
