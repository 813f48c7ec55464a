#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "game/flow/GameServices.h"

namespace game {

class MorphletController;

// A runner that dies falling (into an abyss or into water) is seen to fall: the death's short drop
// puts the runner at the trap's death point at once, so its model is taken back to where it left the
// ground and drops from there, tumbling, while the chase camera stays where it was. Only the model
// moves, and only after the death; the runner's position and the death's timing are untouched.
class RunnerFall : public engine::Component {
public:
    static constexpr float kFallTime = 0.75f;
    static constexpr float kTumbleDegrees = 300.f;
    // Where the camera looks down into the trap from: above and behind the edge, pitched down.
    static constexpr engine::Vector3 kEdgeView{0.f, 15.f, -9.f};
    static constexpr float kEdgeViewPitch = 50.f;
    static constexpr float kCameraMove = 0.4f;

    engine::Handle<MorphletController> runner;
    engine::Handle<engine::Transform> models;
    ServicesRef services;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "RunnerFall");
    }
    void LateUpdate() override;

    bool IsFalling() const { return age_ >= 0.f && age_ < kFallTime; }
    // The camera looks on from the edge: from a wrong form's drop until the chase is taken up again.
    bool HoldsCamera() const { return holding_; }

private:
    void Begin(const MorphletController& body);
    static bool WillFall(const MorphletController& body);
    void HoldCamera();
    void Place(float t);

    int seenDeaths_ = 0;
    bool wasInTrap_ = false;
    engine::Vector3 last_;  // where the runner was at the end of the last frame
    engine::Vector3 entry_;
    engine::Vector3 edgeView_;
    engine::Vector3 from_;  // the model's offset from the runner where the fall starts
    bool holding_ = false;
    bool pendingFall_ = false;   // a wrong form met a trap it falls into, and has not dropped yet
    bool fallExpected_ = false;  // a wrong form met a trap it falls into, and has not died yet
    float speed_ = 0.f;          // the runner's when it met the trap
    float age_ = -1.f;           // of the fall, until a revive (or the next level)
};

}  // namespace game
