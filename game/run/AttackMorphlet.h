#pragma once

#include "game/run/BaseMorphlet.h"

namespace game {

// Stands at a wall or an enemy and punches it apart: 0.9 s, the punching collider live from 0.2 s.
class AttackMorphlet : public BaseMorphlet {
public:
    static constexpr float kAttackDelay = 0.05f;
    static constexpr float kAttackTime = 0.85f;
    static constexpr float kColliderDelay = 0.2f;

    void OnStartAction(game::MorphletController* controller) override;
    void OnEndAction() override;
    using BaseMorphlet::PlayFxAttack;

private:
    engine::Coroutine WaitAttack(float delay, float time);
    // The punching collider and the move's effects, `delay` into the attack.
    engine::Coroutine PlayFxAttack(float delay);
};

}  // namespace game
