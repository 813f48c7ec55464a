#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/render/Camera.h"
#include "game/flow/GameServices.h"

namespace game {

// The main camera's rig: a smoothed chase from behind and above, the lobby swoop, the revive
// jump back, the duel view, the boss follow and the glide to a lost race's runner-up spot.
class CameraController : public engine::Component {
public:
    engine::Handle<engine::Camera> camera;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "CameraController");
    }
    bool IsFollow = true;
    float smoothTime = 0.1f;
    engine::Vector3 offset{0.f, 20.f, -30.f};
    engine::Quaternion angleOffset = engine::Quaternion::Euler(25.f, 0.f, 0.f);
    engine::Vector3 velocity;
    engine::Handle<engine::Transform> target;
    ServicesRef services;
    engine::Vector3 offsetBossBoxing{18.f, 16.f, -20.f};
    engine::Vector3 offsetAngleBossBoxing{20.f, -36.f, 0.f};

    engine::Camera* Camera() const { return camera.Get(); }

    void LateUpdate() override { FollowTarget(); }

    void Init();
    void SetupCamera(std::function<void()> done = nullptr);
    void SetUpCamRevive();
    void SetCameraWhenBoxing();
    void SetCamWhenBossLose(engine::Transform* boss);
    void SetCameraWhenLose2Player(engine::Vector3 posionRevive);
    void FollowTarget();

private:
    // 3 × offset behind the runner's near point: where the swoops start.
    engine::Vector3 FarBehind(engine::Vector3 runner) const;
    float FramedX(const engine::Transform* followed, float x) const;
    engine::Transform* Runner() const;
};

}  // namespace game
