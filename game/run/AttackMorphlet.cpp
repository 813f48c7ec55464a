/*
 * Runs the punch as two coroutines started together: one sets the attack trigger and ends the move
 * by switching to Run, the other turns on the punching collider and the effects. OnEndAction turns
 * both off again.
 */
#include "game/run/AttackMorphlet.h"

#include "game/run/AnimatorParameters.h"
#include "game/run/MorphletController.h"

namespace game {

void AttackMorphlet::OnStartAction(game::MorphletController* controller) {
    morphletController = controller;
    SetTrigger(AnimatorParameters::IDLE);
    StartCoroutine(WaitAttack(kAttackDelay, kAttackTime));
    // With these constants the collider comes on 0.15 s after the attack trigger and 0.7 s before
    // the switch to Run.
    StartCoroutine(PlayFxAttack(kColliderDelay));
}

void AttackMorphlet::OnEndAction() {
    if (game::MorphletController* c = morphletController.Get()) c->SetAttackCollider(false);
    PlayFx(false);
}

engine::Coroutine AttackMorphlet::WaitAttack(float delay, float time) {
    co_await engine::WaitForSeconds{delay};
    SetTrigger(AnimatorParameters::ATTACK);
    co_await engine::WaitForSeconds{time};
    if (game::MorphletController* c = morphletController.Get()) c->ChangeFSMState(MorphletState::Run);
}

engine::Coroutine AttackMorphlet::PlayFxAttack(float delay) {
    co_await engine::WaitForSeconds{delay};
    if (game::MorphletController* c = morphletController.Get()) c->SetAttackCollider(true);
    PlayFx(true);
}

}  // namespace game
