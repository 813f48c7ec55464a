/*
 * Declares the boss of the closing duel, with its timings and the state shared between the strike
 * timer, the trigger callback and the coroutines. Start and Init prepare it, Update repeats the
 * attack check, and BossWin and BossDie are the calls for the two ways a duel ends.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/seq/Coroutine.h"
#include "game/flow/GameServices.h"
#include "game/run/BaseEnemy.h"

namespace game {

class GameController;

// The boss at the end of a one-player level: strikes the runner on a timer, takes its punches and,
// once its bar is empty, is thrown into the finish wall by the finishing blow.
class BossControll : public engine::Component {
public:
    static constexpr float kStrikeDelay = 0.4f;  // added to TimeEachHit
    // Counted from the attack trigger; the window length is counted from the opening.
    static constexpr float kStrikeWindowOpen = 0.18f;
    static constexpr float kStrikeWindowLength = 0.1f;
    static constexpr float kHitEffectTime = 0.35f;
    static constexpr float kDamageDelay = 0.1f;
    static constexpr float kHitLockAfterDamage = 0.3f;
    static constexpr int kLastLevelHeldByHitLock = 14;

    engine::Handle<engine::Rigidbody> _rigidbody;
    std::vector<engine::Handle<BaseEnemy>> hero;
    engine::Handle<engine::Collider> bossAttackCollider;
    engine::Handle<BaseEnemy> currentBoss;
    // The member has the same name as its type, so inside this class the plain name means the
    // handle and the type must be written game::GameController.
    engine::Handle<game::GameController> GameController;
    ServicesRef services;
    // The hit lock: set on contact, cleared by DelayHited, and left set by the finishing blow.
    bool isHitByPlayer = false;
    // True while the fight is on. This class only clears it; whoever starts the duel sets it.
    bool isBoxingState = false;
    bool isBoxing = false;
    float timerHit = 0.f;
    // Seconds between strikes, before kStrikeDelay; Start replaces it when the level has a config.
    float TimeEachHit = 0.5f;
    int numberPlayer = 1;
    engine::Handle<engine::Transform> Hips;
    engine::Vector3 ForceFinish;
    engine::Handle<engine::GameObject> effectHit;

    void Start() override;
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "BossControll");
    }
    void Update() override { BossAttack(); }
    void OnTriggerEnter(engine::Collider* other) override;

    void Init();
    void RandomBoss();
    void BossAttack();
    void RandomHit();
    void BossWin();
    void BossDie(engine::Vector3 force);

private:
    engine::Coroutine InvokeAttackTrigger();
    engine::Coroutine PlayFXHit(float fxTime);
    engine::Coroutine DelayHited(float a);
    engine::Coroutine FlyDie();
    void ApplyDamage();
    void SetTrigger(int hash);
    engine::Transform* Model() const;
    int DisplayLevel() const;
};

}  // namespace game
