#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

namespace game {

class MorphletController;

// The equipped pet: trails its runner, wandering between spots on the half circle behind it, runs
// while it has somewhere to go and turns to face its way.
class PetController : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;  // set in the template
    float speedPet = 3.f;
    float radiusBehindOwner = 3.f;
    float offsetTimeDelay = 2.f;

    engine::Animator* Animator() const { return animator.Get(); }
    int Id() const { return id; }
    void SetId(int value) { id = value; }
    MorphletController* Owner() const;
    engine::Vector3 OffsetLastPosition() const { return offsetLastPosition; }

    void Init(MorphletController* player);
    void Update() override;

    static constexpr float kMaxTurnPerFrame = 10.f;  // degrees

private:
    // The current follow offset, drawn anew when its time is up. Read twice a frame, so its timer
    // runs down twice a frame.
    engine::Vector3 GetOffsetPositionTowardOwner();

    engine::Handle<MorphletController> owner;
    int id = -1;
    engine::Handle<engine::Transform> transPlayer;
    engine::Vector3 offsetLastPosition;
    float offsetTimeCounter = 0.f;
    engine::Vector3 target;
};

}  // namespace game
