/*
 * Runs the climbing form: the start sets up effects, sound and pose, the update drives the
 * controller's climb, and the end undoes the start.
 */
#include "game/run/ClimbMorphlet.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "game/common/SoundManager.h"
#include "game/run/AnimatorParameters.h"
#include "game/run/MorphletController.h"

namespace game {

void ClimbMorphlet::OnStartAction(game::MorphletController* controller) {
    morphletController = controller;
    PlayFx(true);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySpiderMan_Climb(true);
    // Turned a quarter about x and shifted half a unit along z; OnEndAction must reset both, or
    // the next action starts tilted.
    transform()->SetLocalRotation(engine::Quaternion::Euler(-90.f, 0.f, 0.f));
    transform()->SetLocalPosition({0.f, 0.f, 0.5f});
    SetTrigger(AnimatorParameters::CLIMB);
}

void ClimbMorphlet::OnUpdateAction() {
    // Without a controller the climb simply pauses.
    if (game::MorphletController* c = morphletController.Get()) c->Climb();
}

void ClimbMorphlet::OnEndAction() {
    PlayFx(false);
    transform()->SetLocalRotation(engine::Quaternion::identity());
    transform()->SetLocalPosition(engine::Vector3::zero());
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySpiderMan_Climb(false);
}

}  // namespace game
