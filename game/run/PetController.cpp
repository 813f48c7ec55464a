/*
 * Moves the pet toward a spot near its owner in two partial steps a frame, with the animation and
 * the turn decided between them. Until Init has set the owner and its transform, Update does
 * nothing.
 */
#include "game/run/PetController.h"

#include "engine/core/Quaternion.h"
#include "game/common/CosmeticRandom.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/common/VectorUlti.h"
#include "game/run/CharacterAnimatorHashedKey.h"
#include "game/run/MorphletController.h"

namespace game {
namespace {

// Closer than this the pet counts as arrived (the engine's own vector equality).
constexpr float kArrivedSqr = 1e-10f;

}  // namespace

MorphletController* PetController::Owner() const {
    return owner.Get();
}

engine::Vector3 PetController::GetOffsetPositionTowardOwner() {
    if (offsetTimeCounter > 0.f) {
        offsetTimeCounter -= engine::Time::deltaTime;
        return offsetLastPosition;
    }
    // With a delay of 2, the two reads per Update use it up in about one second of game time, and
    // then a new spot is drawn.
    offsetTimeCounter = offsetTimeDelay;
    engine::Transform* player = transPlayer.Get();
    const engine::Vector3 back = player ? -player->forward() : engine::Vector3::back();
    // Straight behind the owner, swung by up to 90 degrees to either side, which keeps the spot
    // out of the half circle in front.
    const float angle = VectorUlti::GetAngleFromVector(back.normalized()) + float(CosmeticRandom::Range(-90, 90));
    offsetLastPosition = VectorUlti::GetVectorFromAngle(angle).normalized() * radiusBehindOwner;
    return offsetLastPosition;
}

void PetController::Init(MorphletController* player) {
    if (!player) return;
    // Must be set before the next line, where the offset is worked out from the owner's facing.
    transPlayer = player->transform();
    transform()->SetPosition(player->transform()->position() + GetOffsetPositionTowardOwner());
    owner = player;
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Action));
}

void PetController::Update() {
    MorphletController* player = owner.Get();
    engine::Transform* playerTransform = transPlayer.Get();
    if (!player || !playerTransform) return;
    const float f = speedPet * engine::Time::deltaTime;
    engine::Transform* self = transform();

    target = GetOffsetPositionTowardOwner() + playerTransform->position();
    // At speedPet 3 and a 0.02 s frame, f is 0.06: each step covers 6% of the way left, so the two
    // together cover about 11.6%.
    self->SetPosition(engine::Vector3::Lerp(self->position(), target, f));

    // This second read may draw a new spot, so goal can differ from target within one frame.
    const engine::Vector3 goal = GetOffsetPositionTowardOwner() + playerTransform->position();
    const engine::Vector3 way = goal - self->position();
    if (engine::Animator* a = animator.Get())
        a->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run),
                   way.sqrMagnitude() >= kArrivedSqr);
    // A zero vector has no direction to look along, so a pet exactly on its goal keeps its
    // rotation.
    if (way.sqrMagnitude() > 0.f)
        self->SetRotation(engine::Quaternion::RotateTowards(
            self->rotation(), engine::Quaternion::LookRotation(way), kMaxTurnPerFrame));

    self->SetPosition(engine::Vector3::Lerp(self->position(), goal, f));
}

}  // namespace game
