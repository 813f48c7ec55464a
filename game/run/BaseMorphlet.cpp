/*
 * Keeps the controller for derived moves and switches two lists of particle effects on and off.
 * The public effect methods all end in PlayEffects, which skips handles that no longer resolve, so
 * an empty slot in a list does no harm.
 */
#include "game/run/BaseMorphlet.h"

#include "engine/core/GameObject.h"
#include "game/run/MorphletController.h"

namespace game {

void BaseMorphlet::OnStartAction(game::MorphletController* controller) {
    morphletController = controller;
}

void BaseMorphlet::PlayFx(bool state) {
    PlayEffects(effectAction, state);
}

void BaseMorphlet::PlayFxAttack(bool state) {
    PlayEffects(effectAttackBoss, state);
}

void BaseMorphlet::PlayFxAttackTime(float timeDisable) {
    StartCoroutine(PlayFxAttackSequence(timeDisable));
}

engine::Coroutine BaseMorphlet::PlayFxAttackSequence(float timeDisable) {
    co_await engine::WaitForSeconds{timeDelayEffectAttack};
    PlayFxAttack(true);
    co_await engine::WaitForSeconds{timeDisable};
    PlayFxAttack(false);
}

void BaseMorphlet::SetTrigger(int hash) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger(hash);
}

void BaseMorphlet::PlayEffects(const std::vector<engine::Handle<engine::ParticleSystem>>& effects,
                               bool state) {
    for (const auto& handle : effects) {
        engine::ParticleSystem* fx = handle.Get();
        if (!fx) continue;
        if (state) {
            fx->gameObject()->SetActive(true);
            fx->Play();
        } else {
            fx->gameObject()->SetActive(false);
            fx->Stop();
        }
    }
}

}  // namespace game
