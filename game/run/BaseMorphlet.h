#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/seq/Coroutine.h"

namespace game {

class MorphletController;

// A form model of the runner: its animator and effects, and what it does inside a trap it may pass.
// The plain class has no special move.
class BaseMorphlet : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    std::vector<engine::Handle<engine::ParticleSystem>> effectAction;
    std::vector<engine::Handle<engine::ParticleSystem>> effectAttackBoss;
    float timeDelayEffectAttack = 0.f;
    engine::Handle<game::MorphletController> morphletController;

    engine::Animator* Animator() const { return animator.Get(); }

    virtual void OnStartAction(game::MorphletController* controller);
    virtual void OnUpdateAction() {}
    virtual void OnEndAction() {}
    virtual void PlayFx(bool state);
    virtual void PlayFxAttack(bool state);
    virtual void PlayFxAttackTime(float timeDisable);

protected:
    void SetTrigger(int hash);
    static void PlayEffects(const std::vector<engine::Handle<engine::ParticleSystem>>& effects, bool state);

private:
    engine::Coroutine PlayFxAttackSequence(float timeDisable);
};

}  // namespace game
