#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
}

namespace game {

// Frames the two fighters of the duel large on the portrait screen. It sits on the main camera
// beside the rig and changes only the lens (field of view and lens shift): the rig places and
// turns the camera as it always does, and the lens zooms onto the fighters from wherever it is.
// Each landed punch narrows the lens for a moment, a kick of the camera. Looks only.
class DuelFraming : public engine::Component {
public:
    // Share of the screen height the smaller fighter fills; the share both together may take at
    // most (between the tap button below and the meter above), and where their middle sits
    // (viewport, y up).
    static constexpr float kFighterHeight = 0.26f;
    static constexpr float kFramedHeight = 0.54f;
    static constexpr float kFramedWidth = 0.94f;
    static constexpr float kFramedCentreY = 0.505f;
    static constexpr float kNarrowestFov = 12.f;
    static constexpr float kEaseRate = 5.f;  // per second
    static constexpr float kKickTime = 0.16f;
    static constexpr float kKickZoom = 0.08f;  // the lens narrows by this share at the kick's height
    static constexpr float kRunnerHeight = 3.4f;
    static constexpr float kBossHeight = 4.4f;
    static constexpr float kHalfWidth = 1.6f;

    // Found on the main camera; null when it has none.
    static DuelFraming* OnMainCamera();

    void Frame(engine::Transform* runner, engine::Transform* boss);
    // Back to the lens it had before, eased.
    void Release();
    void Kick();
    bool IsFraming() const { return framing_; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Camera* Lens();
    // The lens that frames both fighters from the camera's present pose.
    bool Goal(engine::Camera& camera, float& fov, engine::Vector2& shift) const;

    engine::Handle<engine::Transform> runner_;
    engine::Handle<engine::Transform> boss_;
    bool framing_ = false;
    bool easing_ = false;
    float baseFov_ = 60.f;
    float fov_ = 60.f;
    engine::Vector2 shift_;
    float kickLeft_ = 0.f;
};

}  // namespace game
