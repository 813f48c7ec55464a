#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/seq/Coroutine.h"
#include "engine/tween/Tween.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameServices.h"
#include "game/run/MorphletFSM.h"
#include "game/run/MorphletState.h"
#include "game/run/TypeMorphlet.h"
#include "game/run/TypeTrap.h"

namespace game {

class BaseMorphlet;
class BossControll;
class GameController;
class MapControll;
class MorphletLooter;
class MorphletMover;
class PetController;
class SkinCharacterController;
class SoundManager;

// One form of the runner, at the index of its TypeMorphlet value.
struct MorphletDict {
    TypeMorphlet type = TypeMorphlet::Egg;
    engine::Handle<BaseMorphlet> morphletVisual;
    engine::Vector3 offset;
};

// The runner's brain: its forms, the current trap and section, and its way through transformations,
// traps, death, revive and victory. The bot derives from it and overrides the virtual operations.
class MorphletController : public engine::Component {
public:
    static constexpr float kDeathPause = 1.5f;
    static constexpr float kReviveImmunity = 2.5f;
    static constexpr float kReviveDrop = 1.3f;
    static constexpr float kTransfigureFxTime = 0.5f;
    static constexpr float kHitFxTime = 0.35f;
    static constexpr float kHatHeight = 1.95f;  // the top of a form, where a hat sits
    static constexpr float kRevivalFxTime = 2.f;

    MorphletController();
    ~MorphletController() override;

    std::vector<MorphletDict> morphletDict;
    std::shared_ptr<game::GameConfig> gameConfig;
    engine::Handle<MorphletMover> morphletMover;
    engine::Handle<MorphletLooter> morphletLooter;
    engine::Handle<engine::GameObject> effectTransfigure;
    engine::Handle<engine::GameObject> effectHit;
    engine::Handle<engine::GameObject> effectRevial;
    engine::Handle<engine::Collider> attackCollider;
    engine::Handle<MapControll> currentMapController;
    engine::Handle<PetController> petController;         // the equipped pet, if any
    engine::Handle<engine::GameObject> hat;              // the equipped hat, on the runner's head
    engine::Handle<SkinCharacterController> skinInGame;  // the skin of the runner's models
    bool IsBot = false;
    ServicesRef services;

    // Where this runner's own sounds go: none for the bot, which plays the race silently.
    SoundManager* PlayerSfx() const;

    // Properties.
    bool IsMoveInTrap() const { return isMoveInTrap_; }
    void SetIsMoveInTrap(bool v) { isMoveInTrap_ = v; }
    bool IsExitTrap() const { return isExitTrap_; }
    void SetIsExitTrap(bool v) { isExitTrap_ = v; }
    // Immune to banana, puddle and wind: while one of them acts, or just after a revive. The two
    // are kept apart so that leaving a hazard does not end the revive's immunity.
    bool IsHitTrapLoot() const { return isHitTrapLoot_ || isReviveImmune_; }
    void SetIsHitTrapLoot(bool v) { isHitTrapLoot_ = v; }
    engine::Vector3 PositionRevive() const { return positionRevive_; }
    void SetPositionRevive(engine::Vector3 p) { positionRevive_ = p; }
    bool IsBonusTime() const { return isBonusTime_; }
    void SetIsBonusTime(bool v) { isBonusTime_ = v; }
    bool CanCollisionWithBot() const { return canCollisionWithBot_; }
    void SetCanCollisionWithBot(bool v) { canCollisionWithBot_ = v; }
    const game::GameConfig* GameConfig() const { return gameConfig.get(); }
    BaseMorphlet* CurrentMorphlet() const;
    MapControll* CurrentMapController() const;
    game::GameController* GameController() const;
    float Speed() const;
    void SetSpeed(float v);
    float SpeedBooster() const;
    void SetSpeedBooster(float v);

    TypeMorphlet CurrentTypeMorphlet() const { return currentTypeMorphlet; }
    TypeTrap CurrentTypeTrap() const { return currentTypeTrap; }
    bool IsChangingMorphlet() const { return isChangingMorphlet; }
    // Deaths of this runner so far, for the effects that show them.
    int DeathCount() const { return deathCount_; }
    // The trap the runner died in since its last start or revive; None for any other end.
    TypeTrap DeathTrap() const { return deathTrap_; }
    MorphletFSM& FSM() { return *morphletFSM; }
    const engine::Tween& MoveEnterTrapTween() const { return moveEnterTrapTween; }
    const engine::Tween& MoveExitTrapTween() const { return moveExitTrapTween; }

    void Update() override;
    // A runner that has left the track dies as in a fall, so no level runs on for ever.
    void CheckOnTrack();
    void LateUpdate() override;
    void FixedUpdate() override;

    void Init();
    void CheckReferences(engine::ReferenceCheck& check) const override {
        services.Require(check, "MorphletController");
    }
    void ChangeFSMState(MorphletState state);
    void SetCanMoveHorizontal(bool state);
    void Run();
    void Climb();
    // Sets a trigger on the current form's animator.
    void SetTrigger(int hash);

    // Transformation.
    void CompareHerosTag(std::string_view tag, engine::GameObject* heroLootItem);
    void ExitHerotag(std::string_view tag, engine::GameObject* heroItem);
    void SetHero(TypeMorphlet newType);
    void SetActiveFalseLoot(engine::GameObject* loot);

    // Traps.
    void CompareTrapTag(std::string_view tag, engine::GameObject* trap);
    void ChangeStateWhenEnterTrap(engine::Vector3 positionMove, engine::Vector3 positionDie,
                                  engine::GameObject* trap);
    void MorphletCorrespondingTrap(engine::Vector3 positionMove, engine::GameObject* trap);
    void MorphletUncorrespondingTrap(engine::Vector3 positionDie, engine::GameObject* trap);
    void ChangeStateWhenExitTrap(engine::Vector3 positionMove);
    void WhenMoveDone();
    void KillTween();

    void CollisionWithBot(MorphletController* bot);
    int GetGoldCollect() const;
    void SetMap(MapControll* map);
    void SetAttackCollider(bool state);
    void IncreaseDifficult();
    void SetCharacterInLobby();

    // Forwarded to the looter.
    void EatCoin(engine::GameObject* coin);
    void SetSpeedUp();
    void SetSpeedDown();
    void SetSword();
    void BananaTrap();
    void PuddleTrap();
    void WindTrap();

    // Death, revive, victory and the two-player defeat; the bot overrides them.
    virtual void LoseWhen2vs2();
    virtual void SetWhenLose2vs2(engine::Vector3 position);
    virtual void SetCharacterWhenRevice(engine::Vector3 revivalPosition);
    virtual engine::Coroutine DelayRevive(float timeFx, float time);
    virtual void Die();
    virtual engine::Coroutine WaitDieBeforeLose(float time);
    virtual void Win(float timeDelay);
    virtual engine::Coroutine DelayWin(float time);

    virtual void InitPet();
    // Puts the equipped hat on the runner's head (and takes off one no longer equipped).
    void InitHat();

    // The finish and the duel (MorphletControllerDuel.cpp). A level without a boss is won on the
    // duel spot, as a race is.
    virtual void MoveToBoxing();
    virtual void StartBoxing();
    void OnTapAttackBoss();
    void AttackBossAction(bool isBlockTap);
    void HitByBoss();
    void LastAttackToKillBoss();
    void WinBoxing();

protected:
    engine::Coroutine PlayFXChangeCharacter(float fxTime);
    engine::Coroutine PlayFXHit(float fxTime);
    engine::Coroutine PlayFXRevival(float fxTime);
    engine::Coroutine DelayTrapWhenRevive(float time);
    engine::Coroutine ShowEffectFor(engine::Handle<engine::GameObject> effect, float fxTime);
    engine::Coroutine InvokeAttackTrigger(float timer);
    engine::Coroutine DelayBtnTap(float time);
    engine::Coroutine DelayShowButtonKillBoss(float time);

    void TurnOffOldCloths(bool state, TypeMorphlet type);
    void TurnOnNewCloths(bool state, TypeMorphlet type);
    BaseMorphlet* VisualOf(TypeMorphlet type) const;
    BossControll* LevelBoss() const;
    void SetModelActive(bool active);
    MorphletMover* Mover() const;
    MorphletLooter* Looter() const;
    bool IsOnePlayerLevel() const;
    // Idle, steering off and a tween of JumpTime to `target`; `done` runs when it completes.
    engine::Tween MoveInTrap(engine::Vector3 target, std::function<void()> done);
    void DieOnTheSpot();
    void FallToDeath(engine::Vector3 positionDie);
    void PlaceAt(engine::Vector3 position, const engine::Quaternion& rotation);

    std::unique_ptr<MorphletFSM> morphletFSM;
    engine::Handle<BaseMorphlet> currentMorphlet;
    bool isChangingMorphlet = false;
    TypeMorphlet currentTypeMorphlet = TypeMorphlet::Egg;
    TypeTrap currentTypeTrap = TypeTrap::None;
    engine::Tween moveExitTrapTween;
    engine::Tween moveEnterTrapTween;
    engine::Handle<game::GameController> gameController;

private:
    bool isMoveInTrap_ = false;
    bool isExitTrap_ = false;
    bool isHitTrapLoot_ = false;  // a hazard acts
    bool isReviveImmune_ = false;
    engine::Vector3 positionRevive_;
    bool isBonusTime_ = false;
    bool canCollisionWithBot_ = false;
    int deathCount_ = 0;
    TypeTrap deathTrap_ = TypeTrap::None;
};

}  // namespace game
