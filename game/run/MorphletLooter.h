/*
 * Declares the component that keeps the runner's coin count and starts its timed effects. The
 * effects are coroutines. The sword and the speed change each have a handle field and a stop
 * method, while the trap hold has neither.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/seq/Coroutine.h"

namespace game {

class MorphletController;
struct GameConfig;

// The runner's pickups and hazards: coins, one cancellable speed factor, the sword effect, and the
// short holds of banana, puddle and wind.
class MorphletLooter : public engine::Component {
public:
    static constexpr float kSlipHold = 1.2f;
    static constexpr float kWindHold = 1.5f;
    static constexpr float kCoinEffectTime = 0.3f;

    engine::Handle<game::MorphletController> morphletController;
    engine::Handle<engine::ParticleSystem> FxSword;
    engine::Handle<engine::ParticleSystem> FxSlow;
    engine::CoroutineHandle swordSequence;
    engine::CoroutineHandle speedBoosterSequence;
    int numberCoin = 0;

    // The count restarts each time the component is enabled, not just once in its life, so
    // switching it off and on drops the coins counted so far.
    void OnEnable() override { numberCoin = 0; }

    int GetCollectedCoin() const { return numberCoin; }
    void EatCoin(engine::GameObject* coin);
    void SetSpeedUp();
    void SetSpeedDown();
    void StopSpeedBooster();
    void SetSlowFx(bool on);
    void SetSword();
    void StopSword();
    void BananaTrap();
    void PuddleTrap();
    void WindTrap();

private:
    // The handles come by value because the coroutine's frame must own its copies: a reference
    // parameter could dangle after the first suspension.
    engine::Coroutine PlayFXEatCoin(float time, engine::Handle<engine::GameObject> fx,
                                    engine::Handle<engine::GameObject> coin);
    engine::Coroutine SetTimeSpeedUp(float factor);
    engine::Coroutine SetTimeSpeedDown(float factor);
    engine::Coroutine SetTimeSword(float time);
    engine::Coroutine HoldInTrap(float time, int trigger);
    engine::Coroutine DelaySoundWind(float time);
    void SetSpeedBooster(float factor);
    const GameConfig& Config() const;
};

}  // namespace game
